/*
 * Tests the pinyin side of the pack generator in two steps: the text helpers that turn tone
 * numbers into marks, then the table as a whole. A pinyin.tsv is written to a scratch folder,
 * loaded, and either expanded by addTo into a plan's pictures and voices or refused with errors.
 * Loading has to come first, because both the plan and the reading comparison draw on what was
 * loaded. The later tests put the table and the cards into one ReadingCheck, first with small
 * tables made here and then with the app's own content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ScratchDir.h"
#include "tests/tools/CardModules.h"
#include "tests/tools/PinyinTable.h"
#include "tools/packgen/CardContent.h"
#include "tools/packgen/PinyinContent.h"
#include "tools/packgen/ReadingCheck.h"

using namespace packgen;
using testsupport::ScratchDir;
using namespace cardmodules;
using pinyintable::table;

namespace {

TEST(PinyinContent, MarksTheToneOnTheVowelThatCarriesIt)
{
    // Syllables are given without a mark and with the tone as a separate number; 5 leaves the
    // spelling as it is.
    struct Case {
        const char* syllable;
        int tone;
        const char* marked;
    };
    // The pairs fix which vowel takes the mark. An a wins wherever it stands (liang, yuan),
    // otherwise o or e does (ou, ie, üe), and where only i and u meet the second one takes it: ui
    // gives uī, iu gives iù. The last entry, m, has no vowel to carry a mark and comes back
    // unchanged although its tone is 1.
    const Case cases[] = {{"a", 1, "ā"},         {"ai", 4, "ài"},     {"ao", 3, "ǎo"},     {"ou", 2, "óu"},
                          {"ei", 3, "ěi"},       {"ui", 1, "uī"},     {"iu", 4, "iù"},     {"ie", 2, "ié"},
                          {"üe", 1, "üē"},       {"ü", 3, "ǚ"},       {"ün", 2, "ǘn"},     {"er", 4, "èr"},
                          {"ong", 1, "ōng"},     {"ing", 3, "ǐng"},   {"yuan", 2, "yuán"}, {"zhi", 4, "zhì"},
                          {"liang", 4, "liàng"}, {"shui", 3, "shuǐ"}, {"ma", 5, "ma"},     {"m", 1, "m"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PinyinContent::markTone(c.syllable, c.tone), c.marked) << c.syllable << c.tone;
    }
    // marked does the same for a whole phrase: each syllable loses its digit and gains its mark,
    // and the spaces between syllables stay.
    EXPECT_EQ(PinyinContent::marked("yue4 liang4"), "yuè liàng");
    EXPECT_EQ(PinyinContent::marked("lü4 lü4"), "lǜ lǜ");
    // The neutral 5 must vanish from the text too, so ma5 becomes plain ma and not a syllable with
    // a digit left on it.
    EXPECT_EQ(PinyinContent::marked("ma1 ma5"), "mā ma");
}

TEST(PinyinContent, TellsToneNumberedPinyin)
{
    // 5 is the neutral tone, which the card tables write without a mark.
    for (const char* good : {"a1", "ma1 ma5", "lü4", "zhang1 da4 zui3 ba5"}) {
        EXPECT_TRUE(PinyinContent::isNumberedPinyin(good)) << good;
    }
    // Each entry breaks one rule of the form: text is required, a digit from 1 to 5 must close
    // each syllable, letters must stand before it, they are lower case and unmarked, and exactly
    // one space parts two syllables with none at the end.
    for (const char* bad : {"", "a", "ma0", "ma6", "ma1  ma1", "mā", "Ma1", "ma1 ", "1"}) {
        EXPECT_FALSE(PinyinContent::isNumberedPinyin(bad)) << bad;
    }
}

TEST(PinyinContent, TurnsEachGroupIntoItsPicturesAndVoices)
{
    ScratchDir dir;
    PinyinContent content;
    std::vector<std::string> errors;
    ASSERT_TRUE(content.load(dir.write("pinyin.tsv", table()), errors)) << errors.front();
    PackPlan plan;
    content.addTo(plan);
    // Finals: syllable, four tones, word, description; initials: syllable, word, description; whole: syllable.
    EXPECT_EQ(plan.pictures.size(), 24u * 7 + 23u * 3 + 16u);
    // That makes 168 + 69 + 16 = 253 pictures but 144 + 69 + 16 = 229 voices, since a final has
    // one voice fewer than it has pictures.
    EXPECT_EQ(plan.voices.size(), 24u * 6 + 23u * 3 + 16u);
    // A voice that is not in the plan comes back as a default entry with an empty name. A wrong
    // name therefore fails as a plain comparison, and absence itself can be tested.
    const auto voice = [&](const std::string& name) {
        const auto found =
            std::find_if(plan.voices.begin(), plan.voices.end(), [&](const VoiceEntry& v) { return v.name == name; });
        return found == plan.voices.end() ? VoiceEntry{} : *found;
    };
    // In a final's voice name the first number is the row and the second the tone. The table
    // spells each final "a", so row 24 with tone 1 gives ā and row 1 with tone 4 gives à.
    EXPECT_EQ(voice("game404_ym24_1.mp3").pinyin, "ā");
    EXPECT_EQ(voice("game404_ym1_4.mp3").pinyin, "à");
    EXPECT_EQ(voice("game404_ym1_ci.mp3").pinyin, "mā ma");
    // An initial is spoken as its teaching syllable.
    EXPECT_EQ(voice("game404_sm23_1.mp3").pinyin, "bō");
    EXPECT_EQ(voice("game404_sm1_desc.mp3").text, "听广播");
    // A whole-syllable row holds only a spelling, zhi, with no tone; its voice is spoken in the
    // first tone.
    EXPECT_EQ(voice("game404_zt16_1.mp3").pinyin, "zhī");
    // Whole syllables have no word column, so no word voice may appear for them; the empty name is
    // the lookup's sign for that.
    EXPECT_TRUE(voice("game404_zt1_ci.mp3").name.empty());
    for (const VoiceEntry& v : plan.voices)
        EXPECT_EQ(v.lang, "zh") << v.name;
    const auto picture = std::find_if(plan.pictures.begin(), plan.pictures.end(),
                                      [](const PictureEntry& p) { return p.name == "game404_ym3_2.png"; });
    ASSERT_NE(picture, plan.pictures.end());
    EXPECT_EQ(picture->label, "á");
    // A word's picture shows its thing; an initial's word here has none.
    const auto word = [&](const std::string& name) {
        return *std::find_if(plan.pictures.begin(), plan.pictures.end(),
                             [&](const PictureEntry& p) { return p.name == name; });
    };
    // The picture column of the finals, twemoji:1f469, sets the emblem to "picture" and is handed
    // on unchanged, while the word's numbered pinyin becomes a tone-marked note.
    EXPECT_EQ(word("game404_ym1_ci.png").emblem, "picture");
    EXPECT_EQ(word("game404_ym1_ci.png").picture, "twemoji:1f469");
    EXPECT_EQ(word("game404_ym1_ci.png").note, "mā ma");
    // The initials have "-" in that column, which leaves the emblem empty.
    EXPECT_EQ(word("game404_sm1_ci.png").emblem, "");
}

TEST(PinyinContent, RejectsTablesTheScreensCannotUse)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // Swaps only the row of initial 23, so the counts stay at 24, 23 and 16 and the refusal has to
    // come from the content of that row.
    const auto initial = [](const std::string& row) { return table("", 24, 16, row); };
    // Cases about counts change the number of rows; where one takes 15 whole syllables it adds
    // another by hand, so that group still has 16 rows. "A number skipped" has the right count
    // too, but goes from 15 to 17. The description cases weigh syllables against text: 听 b b needs
    // three, one for the character and one for each spelling, and gets two, while 听 alone needs
    // one and gets two.
    const std::vector<Case> cases = {
        {"a final too few", table("", 23)},
        {"an initial too many", table("", 24, 15) + "2\t24\tb\tbo\t菠萝\tbo1 luo2\t-\t听\tting1\n3\t16\tzhi\tzhi\n"},
        {"a group 4", table("4\t1\ta\ta\n")},
        {"a whole syllable too many", table("3\t17\tzhi\tzhi\n")},
        {"a number skipped", table("", 24, 15) + "3\t17\tzhi\tzhi\n"},
        {"word pinyin without tone", initial("2\t23\tb\tbo\t菠萝\tbo luo\t-\t听\tting1")},
        {"word pinyin not one per character", initial("2\t23\tb\tbo\t菠萝\tbo1\t-\t听\tting1")},
        {"a Latin word", initial("2\t23\tb\tbo\tbolo\tbo1 luo2\t-\t听\tting1")},
        {"a picture of no known form", initial("2\t23\tb\tbo\t菠萝\tbo1 luo2\tboat\t听\tting1")},
        {"a picture drawn past its size", initial("2\t23\tb\tbo\t菠萝\tbo1 luo2\ttwemoji:1f34d@2\t听\tting1")},
        {"a tone-marked spelling", initial("2\t23\tbō\tbo\t菠萝\tbo1 luo2\t-\t听\tting1")},
        {"description pinyin without tone", initial("2\t23\tb\tbo\t菠萝\tbo1 luo2\t-\t听\tting")},
        {"description pinyin short of a spelling", initial("2\t23\tb\tbo\t菠萝\tbo1 luo2\t-\t听 b b\tting1 bo1")},
        {"description pinyin past its characters", initial("2\t23\tb\tbo\t菠萝\tbo1 luo2\t-\t听\tting1 bo1")},
        {"fields missing", initial("2\t23\tb\tbo\t菠萝")},
    };
    // The table itself loads, so each case fails for its own fault.
    {
        ScratchDir dir;
        PinyinContent content;
        std::vector<std::string> errors;
        ASSERT_TRUE(content.load(dir.write("pinyin.tsv", table()), errors));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Folder, content and errors are new for each case, so nothing loaded or reported earlier
        // can decide the result.
        ScratchDir dir;
        PinyinContent content;
        std::vector<std::string> errors;
        EXPECT_FALSE(content.load(dir.write("pinyin.tsv", c.text), errors));
        // A refusal must also say why, so a bare false is not enough.
        EXPECT_FALSE(errors.empty());
    }
    PinyinContent missing;
    std::vector<std::string> errors;
    EXPECT_FALSE(missing.load("/nonexistent/pinyin.tsv", errors));
}

// The content check: the cards' and the pinyin table's words read alike.
bool agree(const CardContent& cards, const PinyinContent& pinyin, std::vector<std::string>& errors)
{
    // Both sources go into the same ReadingCheck before check runs, because a difference can only
    // show between readings that were added together.
    ReadingCheck readings;
    readings.add(cards);
    readings.add(pinyin);
    return readings.check(errors);
}

// A word both the pinyin chart and a card show is read and written the same in both.
TEST(PinyinContent, AWordTheCardsAlsoShowHasTheirPinyin)
{
    ScratchDir cards;
    cards.write("modules.tsv", kPictureModule + kGridModule);
    // 菠萝 is a word of its own here, while 泼水 and 水杯 are listed under the character 水. The cases
    // below meet both kinds. The cards write bō-luó where the pinyin table writes bo1 luo2, so the
    // two notations have to compare as equal.
    cards.write("words-617.tsv",
                "妈妈\tmā-ma\tmom\tmɑːm\ttwemoji:1f469\n菠萝\tbō-luó\tpineapple\tˈpaɪnæpl\ttwemoji:1f34d\n");
    cards.write("characters.tsv", "水\tshuǐ\t水\t泼水、水杯\tpō-shuǐ、shuǐ-bēi\n");
    CardContent content;
    std::vector<std::string> errors;
    ASSERT_TRUE(content.load(cards.path(), errors)) << (errors.empty() ? "" : errors[0]);

    struct Case {
        const char* what;
        std::string lastInitial;
        bool agrees;
    };
    // 白菜 stands in neither card table, so it has nothing to disagree with. The two failing rows
    // change one syllable only: luo5 against luó, and bei4 against bēi.
    const Case cases[] = {
        {"a word card's word", "2\t23\tb\tbo\t菠萝\tbo1 luo2\t-\t听\tting1", true},
        {"a character card's word", "2\t23\tp\tpo\t泼水\tpo1 shui3\t-\t听\tting1", true},
        {"a word no card shows", "2\t23\tb\tbo\t白菜\tbai2 cai4\t-\t听\tting1", true},
        {"a word card's word in other tones", "2\t23\tb\tbo\t菠萝\tbo1 luo5\t-\t听\tting1", false},
        {"a character card's word in other tones", "2\t23\tp\tpo\t水杯\tshui3 bei4\t-\t听\tting1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        PinyinContent pinyin;
        // The vector is shared by all cases, and its emptiness is checked at the end of each, so a
        // message from the case before must not remain.
        errors.clear();
        // Even the disagreeing rows are well formed and must load; the difference is a matter for
        // the comparison, not for loading.
        ASSERT_TRUE(pinyin.load(dir.write("pinyin.tsv", table("", 24, 16, c.lastInitial)), errors));
        EXPECT_EQ(agree(content, pinyin, errors), c.agrees);
        EXPECT_EQ(errors.empty(), c.agrees);
    }
    // The table's finals write 妈妈 as the card does: "mā-ma".
    ScratchDir dir;
    PinyinContent pinyin;
    // The last case has left its message in errors, so from here on only the return values are
    // checked.
    ASSERT_TRUE(pinyin.load(dir.write("pinyin.tsv", table()), errors));
    EXPECT_TRUE(agree(content, pinyin, errors));
}

// The app's own tables agree wherever they show the same word.
TEST(PinyinContent, TheAppsPinyinTableAgreesWithItsCardTables)
{
    // Reads the content in the source tree itself, so an edit to those tables is judged here
    // without any copy to update.
    const std::string folder = std::string(QUMFEN_SOURCE_DIR) + "/resources/content";
    CardContent content;
    PinyinContent pinyin;
    std::vector<std::string> errors;
    ASSERT_TRUE(content.load(folder, errors));
    ASSERT_TRUE(pinyin.load(folder + "/pinyin.tsv", errors));
    // The result is not needed: the messages are turned into failures one by one below, which
    // reports each word that differs.
    agree(content, pinyin, errors);
    for (const std::string& e : errors)
        ADD_FAILURE() << e;
}

}  // namespace
