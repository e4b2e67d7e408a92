// The resource generator's readers and writers: manifest lines, the merged
// UI text table, the card content checks, stroke outlines and the
// stroke-order GIF writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gif_lib.h>
#include <sys/stat.h>

#include "tests/support/ScratchDir.h"
#include "tests/tools/CardModules.h"
#include "tools/packgen/CardContent.h"
#include "tools/packgen/ChineseVoice.h"
#include "tools/packgen/Manifest.h"
#include "tools/packgen/PictureDrawer.h"
#include "tools/packgen/StringTable.h"
#include "tools/packgen/StrokeData.h"
#include "tools/packgen/StrokeGif.h"
#include "tools/packgen/SvgPath.h"

using namespace packgen;
using testsupport::ScratchDir;
using namespace cardmodules;

namespace {

// Tries the generator's parts one at a time, on text in memory and on files in a scratch folder.
// Manifest lines and card content both end up as entries of a PackPlan, which PictureDrawer draws
// from; the card content also fills the StringTable. Stroke data is parsed from JSON, may be put
// in another order, and is then written as a GIF. Beside the good input, most tests feed faulty
// input and expect a refusal, often with an error text and with the plan, the data or the folder
// left without a trace of it.
TEST(Manifest, ParsesEachKindOfLine)
{
    PackPlan plan;
    std::string error;
    ASSERT_TRUE(Manifest::parseLine("picture a/b.png 48 32 button #ff8800 开始 学习", "m:1", plan, error)) << error;
    ASSERT_TRUE(Manifest::parseLine("picture dim.png 480 800 dim #000000", "m:2", plan, error)) << error;
    ASSERT_TRUE(Manifest::parseLine("sound ef_btn.mp3 click 0.15", "m:3", plan, error)) << error;
    ASSERT_TRUE(Manifest::parseLine("voice hi.mp3 zh nǐ-hǎo, xiǎo péng-yǒu!", "m:4", plan, error)) << error;
    ASSERT_TRUE(Manifest::parseLine("# a comment", "m:5", plan, error));
    ASSERT_TRUE(Manifest::parseLine("   ", "m:6", plan, error));
    ASSERT_TRUE(Manifest::parseLine("picture e.png 40 60 entry #4a90d9 twemoji:1f468-200d-1f467@0.8 家人 们", "m:7",
                                    plan, error))
        << error;
    // Seven lines went into one plan, and entries are appended in line order. The comment and the
    // blank line were accepted but added nothing, which leaves three pictures, one sound and one
    // voice.
    ASSERT_EQ(plan.pictures.size(), 3u);
    EXPECT_EQ(plan.pictures[0].name, "a/b.png");
    EXPECT_EQ(plan.pictures[0].width, 48);
    EXPECT_EQ(plan.pictures[0].height, 32);
    EXPECT_EQ(plan.pictures[0].label, "开始 学习");
    // Colour channels run from 0 to 1: the ff of #ff8800 is 255 / 255 = 1.
    EXPECT_DOUBLE_EQ(plan.pictures[0].color.r, 1.0);
    EXPECT_EQ(plan.pictures[1].label, "");
    // The picture field is split at the '@': the code stays in picture and 0.8 goes to
    // pictureScale. The rest of the line, blanks included, is the label.
    EXPECT_EQ(plan.pictures[2].picture, "twemoji:1f468-200d-1f467");
    EXPECT_DOUBLE_EQ(plan.pictures[2].pictureScale, 0.8);
    EXPECT_EQ(plan.pictures[2].label, "家人 们");
    ASSERT_EQ(plan.sounds.size(), 1u);
    EXPECT_EQ(plan.sounds[0].kind, "click");
    EXPECT_DOUBLE_EQ(plan.sounds[0].seconds, 0.15);
    ASSERT_EQ(plan.voices.size(), 1u);
    EXPECT_EQ(plan.voices[0].pinyin, "nǐ-hǎo, xiǎo péng-yǒu!");
    // The origin handed to parseLine stays with the entry, so a later step can still name the
    // manifest line.
    EXPECT_EQ(plan.voices[0].origin, "m:4");
}

TEST(Manifest, RejectsMalformedLines)
{
    const char* bad[] = {
        "picture a.png 48 button #ff8800 x",                    // missing height
        "picture a.png 0 10 panel #ff8800",                     // empty size
        "picture a.png 10 10 wavy #ff8800",                     // unknown style
        "picture a.png 10 10 panel ff8800",                     // colour without '#'
        "picture a.png 10 10 panel #ff88zz",                    // not hexadecimal
        "picture a.jpg 10 10 panel #ff8800",                    // not a PNG
        "picture ../a.png 10 10 panel #ff8800",                 // leaves the pack
        "picture /a.png 10 10 panel #ff8800",                   // absolute
        "picture bihua/4E00.gif 10 10 panel #ff8800",           // the generator's own folder
        "picture a;rm.png 10 10 panel #ff8800",                 // odd characters in the name
        "picture a.png 10 10 entry #ff8800 动物",               // an entry without its picture
        "picture a.png 10 10 entry #ff8800 twemoji:../x 动物",  // not a Twemoji code
        "picture a.png 10 10 entry #ff8800 drawn:bowl 动物",    // not one the generator draws
        "sound a.mp3 bang 1",                                   // unknown kind
        "sound a.mp3 click 0",                                  // no length
        "sound a.mp3 click 1 2",                                // extra field
        "sound a.wav click 1",                                  // not an mp3
        "voice a.mp3 fr bonjour",                               // unknown language
        "voice a.mp3 zh",                                       // no text
        "voice a.mp3 zh 你好",                                  // Chinese voices are spoken from pinyin
        "speak a.mp3 zh 你好",                                  // unknown entry
    };
    for (const char* line : bad) {
        // A fresh plan and error for each line, so that nothing left by an earlier line can hide a
        // missing message or a stray entry.
        PackPlan plan;
        std::string error;
        EXPECT_FALSE(Manifest::parseLine(line, "m:1", plan, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
        // A refused line must not leave a half-read entry behind, since the same plan collects the
        // lines that follow.
        EXPECT_TRUE(plan.pictures.empty() && plan.sounds.empty() && plan.voices.empty()) << line;
    }
}

// A thing may be drawn smaller in the middle of its picture ("NAME@SCALE",
// 0.3 to 1); a thing the generator does not know, or another scale, is refused.
TEST(Manifest, ReadsAThingsScale)
{
    PackPlan plan;
    std::string error;
    ASSERT_TRUE(Manifest::parseLine("picture p.png 10 10 thing #43a047 plus@0.8", "m:1", plan, error)) << error;
    ASSERT_TRUE(Manifest::parseLine("picture m.png 10 10 thing #43a047 minus", "m:2", plan, error)) << error;
    ASSERT_EQ(plan.pictures.size(), 2u);
    EXPECT_EQ(plan.pictures[0].label, "plus");
    EXPECT_DOUBLE_EQ(plan.pictures[0].pictureScale, 0.8);
    // Without an '@' the scale is 1, the full size.
    EXPECT_DOUBLE_EQ(plan.pictures[1].pictureScale, 1.0);
    // The first scale is above 1 and the second is empty; the third is within range, so there the
    // unknown thing is what must be refused.
    for (const char* line : {"picture a.png 10 10 thing #ff8800 plus@2", "picture a.png 10 10 thing #ff8800 plus@",
                             "picture a.png 10 10 thing #ff8800 kite@0.5"}) {
        EXPECT_FALSE(Manifest::parseLine(line, "m:3", plan, error)) << line;
    }
    // Still the two good pictures: the refused lines shared their plan and added nothing.
    EXPECT_EQ(plan.pictures.size(), 2u);
}

TEST(StringTable, MergesPlistsAndRejectsADuplicateKey)
{
    ScratchDir dir;
    const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    // An empty <string/> is a valid entry with an empty value, not a mistake.
    const std::string a =
        dir.write("a.plist", head + "<key>one</key><string>一</string><key>empty</key><string/></dict></plist>");
    const std::string b = dir.write("b.plist", head + "<key>two</key><string>二 &amp; 三</string></dict></plist>");
    const std::string c = dir.write("c.plist", head + "<key>one</key><string>again</string></dict></plist>");
    const std::string d = dir.write("d.plist", head + "<key>n</key><integer>3</integer></dict></plist>");
    StringTable table;
    std::vector<std::string> errors;
    EXPECT_TRUE(table.addPlist(a, errors));
    EXPECT_TRUE(table.addPlist(b, errors));
    EXPECT_TRUE(errors.empty());
    // Three refusals with one error apiece: a key already in the table, a value that is not a
    // string, and a file that does not exist. The value read first survives the duplicate, as the
    // lookup of "one" below shows.
    EXPECT_FALSE(table.addPlist(c, errors));
    EXPECT_FALSE(table.addPlist(d, errors));
    EXPECT_FALSE(table.addPlist(dir.file("missing.plist"), errors));
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(table.entries().at("one"), "一");

    const std::string out = dir.file("strings.plist");
    // Writing and reading back must give the same table. The '&' in "二 & 三" tests the escaping:
    // written bare, it would make the XML malformed. The empty value must survive as well.
    ASSERT_TRUE(table.write(out));
    StringTable reread;
    std::vector<std::string> none;
    ASSERT_TRUE(reread.addPlist(out, none));
    EXPECT_EQ(reread.entries(), table.entries());
}

TEST(CardContent, TellsPinyinSyllables)
{
    // A syllable is lower case with at most one tone mark; "zi" without a mark is the neutral
    // tone. A tone digit, a hyphen joining two syllables, a second mark or a Chinese character
    // makes it none.
    const struct {
        const char* text;
        bool syllable;
    } cases[] = {{"bēi", true},  {"zi", true},    {"lǜ", true},      {"chuāng", true}, {"nǚ", true}, {"", false},
                 {"Bei", false}, {"bei1", false}, {"bēi-zi", false}, {"bēí", false},   {"猫", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CardContent::isPinyinSyllable(c.text), c.syllable) << c.text;
}

TEST(CardContent, LoadsWellFormedContent)
{
    ScratchDir dir;
    dir.write("modules.tsv", "# comment\n" + kPictureModule + kGridModule);
    dir.write("words-617.tsv",
              "杯子\tbēi-zi\tcup\tkʌp\ttwemoji:2615\n自行车\tzì-xíng-chē\tbicycle\tˈbaɪsɪkl\tdrawn:table@0.7\n");
    dir.write("characters.tsv", "人\trén\t人\t大人、好人\tdà-rén、hǎo-rén\n");
    CardContent content;
    std::vector<std::string> errors;
    ASSERT_TRUE(content.load(dir.path(), errors)) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(content.words().size(), 2u);
    // Words are numbered from 1 in file order, so the second line has id 2. The key
    // game617_objpy_2 below ends in the same number.
    EXPECT_EQ(content.words()[1].id, 2);
    EXPECT_EQ(content.words()[0].picture, "twemoji:2615");
    EXPECT_EQ(content.words()[1].picture, "drawn:table");
    EXPECT_DOUBLE_EQ(content.words()[1].pictureScale, 0.7);
    // The count is 2 for 杯子, 3 for 自行车 and 1 for 人. The example words of the grid do not count: 大
    // and 好 would make it 8.
    EXPECT_EQ(content.charactersUsed().size(), 6u);

    PackPlan plan;
    StringTable strings;
    // The stroke counts are passed in by the caller, here 2 for 人, and come out as the text
    // game625_bh_1.
    ASSERT_TRUE(content.addTo(plan, strings, {{"人", 2}}, errors));
    EXPECT_EQ(strings.entries().at("game617_objpy_2"), "zì-xíng-chē");
    EXPECT_EQ(strings.entries().at("game625_bh_1"), "2");
    // Each word card's picture comes in its full size and its strip size.
    ASSERT_EQ(plan.pictures.size(), 5u);
    // Two words in two sizes make four pictures and leave one for the grid. The full size comes
    // first, so index 1 is the first word's strip picture, with the 104 of the module line as its
    // width.
    EXPECT_EQ(plan.pictures[1].name, "game617_objs_1.png");
    EXPECT_EQ(plan.pictures[1].width, 104);
    // Three voices for each of the two words and one for the character make 7, so index 2 is the
    // first word's sentence and index 6 that of 人.
    ASSERT_EQ(plan.voices.size(), 7u);
    EXPECT_EQ(plan.voices[2].name, "game617_objcall_1.mp3");
    EXPECT_EQ(plan.voices[2].text, "看，杯子。");
    // The sentence "{word}，{ci}。" takes 人 for {word} and the first of the words in "大人、好人" for
    // {ci}. The pinyin sentence is filled from the matching columns and must pick the same word.
    EXPECT_EQ(plan.voices[6].text, "人，大人。");
    // Chinese voices are spoken from the content's pinyin.
    EXPECT_EQ(plan.voices[0].pinyin, "bēi-zi");
    EXPECT_EQ(plan.voices[2].pinyin, "kàn, bēi-zi.");
    EXPECT_EQ(plan.voices[6].pinyin, "rén, dà-rén.");
    // The word's second voice carries no pinyin, so it is not one of the Chinese ones.
    EXPECT_TRUE(plan.voices[1].pinyin.empty());

    // A character without stroke data has no stroke count to show.
    PackPlan again;
    StringTable more;
    // The content is the same as before; the empty stroke counts alone make this call fail.
    EXPECT_FALSE(content.addTo(again, more, {}, errors));
}

TEST(CardContent, RejectsContentTheScenesCannotShow)
{
    // The "dots" rows have no picture column and test the texts; the "picture" rows have good
    // texts and, but for the first, differ in what the second word's picture column holds. The
    // module line below asks for two cards, which is why a single word is too few.
    const struct {
        const char* emblem;
        const char* words;
        const char* why;
    } cases[] = {
        {"dots", "杯子\tbēi\tcup\tkʌp\n碗\twǎn\tbowl\tboʊl\n", "one syllable for two characters"},
        {"dots", "杯子\tbēi-zi-a\tcup\tkʌp\n碗\twǎn\tbowl\tboʊl\n", "three syllables for two characters"},
        {"dots", "cup\tkʌp\tcup\tkʌp\n碗\twǎn\tbowl\tboʊl\n", "a word that is not Chinese"},
        {"dots", "我的杯子\twǒ-de-bēi-zi\tmy cup\tmaɪ kʌp\n碗\twǎn\tbowl\tboʊl\n", "four characters"},
        {"dots", "杯子\tbēi-zi\tcup\t/kʌp/\n碗\twǎn\tbowl\tboʊl\n",
         "transcription in slashes (the card adds brackets)"},
        {"dots", "杯子\tbēi-zi\tcup\t\n碗\twǎn\tbowl\tboʊl\n", "no transcription"},
        {"dots", "杯子\tbēi-zi\t\tkʌp\n碗\twǎn\tbowl\tboʊl\n", "no English word"},
        {"dots", "杯子\tbēi-zi\tcup\tkʌp\n", "fewer cards than the module has"},
        {"dots", "杯子\tbēi-zi\tcup\tkʌp\n杯子\tbēi-zi\tcup\tkʌp\n", "the same word twice"},
        {"star", "杯子\tbēi-zi\tcup\tkʌp\n碗\twǎn\tbowl\tboʊl\n", "an emblem the generator cannot draw"},
        {"picture", "杯子\tbēi-zi\tcup\tkʌp\n碗\twǎn\tbowl\tboʊl\ttwemoji:1f963\n", "no picture"},
        {"picture", "杯子\tbēi-zi\tcup\tkʌp\ttwemoji:2615\n碗\twǎn\tbowl\tboʊl\ttwemoji:2615\n",
         "the same picture twice"},
        {"picture", "杯子\tbēi-zi\tcup\tkʌp\ttwemoji:2615\n碗\twǎn\tbowl\tboʊl\tdrawn:bowl\n",
         "a drawing we do not have"},
        {"picture", "杯子\tbēi-zi\tcup\tkʌp\ttwemoji:2615\n碗\twǎn\tbowl\tboʊl\ttwemoji:../x\n",
         "a file name that is no code"},
        {"picture", "杯子\tbēi-zi\tcup\tkʌp\ttwemoji:2615\n碗\twǎn\tbowl\tboʊl\ttwemoji:1f963@2\n", "a scale above 1"},
        {"picture", "杯子\tbēi-zi\tcup\tkʌp\ttwemoji:2615\n碗\twǎn\tbowl\tboʊl\t#ff0000\n", "a colour for a picture"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        // The line of kPictureModule with its emblem left open, so that a case can choose it.
        dir.write("modules.tsv",
                  std::string("617\t2\t#4a90d9\t") + c.emblem + "\t400\t104\t日常\t看，{word}。\tkàn, {word}.\n");
        dir.write("words-617.tsv", c.words);
        CardContent content;
        std::vector<std::string> errors;
        EXPECT_FALSE(content.load(dir.path(), errors)) << c.why;
        EXPECT_FALSE(errors.empty()) << c.why;
    }
}

TEST(CardContent, RejectsSentencesAndCharacterWordsWithoutFittingPinyin)
{
    // The sentence field holds two columns, the text and its pinyin, with a tab between them; the
    // case "no sentence pinyin" leaves out the second. Words and their pinyin are lists joined by
    // '、' and must have equally many items, so two words with one reading are refused.
    const struct {
        const char* sentence;
        const char* characters;
        const char* why;
    } cases[] = {
        {"{word}，{ci}。\t{word}, {ci}.", "人\trén\t人\t大人、好人\tdà-rén\n", "a word without its pinyin"},
        {"{word}，{ci}。\t{word}, {ci}.", "人\trén\t人\t大人、好人\tdà-rén、hǎo\n", "one syllable for two characters"},
        {"{word}，{ci}。\t{word}, {ci}.", "人\trén\t人\t大人\tda4-ren2\n", "tone digits instead of marks"},
        {"{word}，{ci}。\t{word}, {ci}.", "人\trén\t人\t大人\n", "no pinyin column"},
        {"{word}，{ci}。\t{word}.", "人\trén\t人\t大人\tdà-rén\n", "{ci} missing from the pinyin"},
        {"看{word}，{ci}。\t{word}, {ci}.", "人\trén\t人\t大人\tdà-rén\n", "a character of the sentence unread"},
        {"{word}，{ci}。", "人\trén\t人\t大人\tdà-rén\n", "no sentence pinyin"},
        {"{word}，{ci}。\t{word}, {ci}.", "人\trén\tren\t大人\tdà-rén\n", "a radical that is no character"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.write("modules.tsv", std::string("625\t1\t#d9534f\tgrid\t270\t0\t字\t") + c.sentence + "\n");
        dir.write("characters.tsv", c.characters);
        CardContent content;
        std::vector<std::string> errors;
        EXPECT_FALSE(content.load(dir.path(), errors)) << c.why;
        EXPECT_FALSE(errors.empty()) << c.why;
    }
    // A radical form of the CJK Radicals Supplement is a radical too.
    ScratchDir dir;
    dir.write("modules.tsv", kGridModule);
    // ⺮ is U+2EAE, well below U+4E00 where the CJK Unified Ideographs begin. A test for that block
    // alone would refuse it, as the letters "ren" are refused above.
    dir.write("characters.tsv", "笑\txiào\t⺮\t笑脸\txiào-liǎn\n");
    CardContent content;
    std::vector<std::string> errors;
    EXPECT_TRUE(content.load(dir.path(), errors)) << (errors.empty() ? "" : errors[0]);
}

TEST(ChineseVoice, TurnsTheContentsPinyinIntoToneNumbers)
{
    // The tone mark becomes a digit at the end of its syllable and ü becomes v: "lüè" gives
    // "lve4". No mark gives 5, and a hyphen becomes a blank. Full-width punctuation turns into its
    // ASCII form, and '!' into a full stop. Tones are written as they stand: "nǐ-hǎo" stays "ni3
    // hao3", although speakers raise the first of two third tones. Punctuation adds nothing to the
    // syllable count.
    const struct {
        const char* pinyin;
        const char* toneNumbers;
        int syllables;
    } cases[] = {
        {"bēi-zi", "bei1 zi5", 2},
        {"māo", "mao1", 1},
        {"tǔ-dì", "tu3 di4", 2},
        {"lǜ-sè", "lv4 se4", 2},
        {"nǚ-ér", "nv3 er2", 2},
        {"lüè", "lve4", 1},
        {"kàn, zhè-shì bēi-zi.", "kan4, zhe4 shi4 bei1 zi5.", 5},
        {"rén，dà-rén。", "ren2, da4 ren2.", 3},
        {"nǐ-hǎo, xiǎo péng-yǒu!", "ni3 hao3, xiao3 peng2 you3.", 5},
    };
    for (const auto& c : cases) {
        std::string toneNumbers, bad;
        EXPECT_TRUE(ChineseVoice::toToneNumbers(c.pinyin, toneNumbers, bad)) << c.pinyin << " " << bad;
        EXPECT_EQ(toneNumbers, c.toneNumbers) << c.pinyin;
        EXPECT_EQ(ChineseVoice::syllableCount(c.pinyin), c.syllables) << c.pinyin;
    }
    // Text without a single syllable is refused, whether empty or just punctuation. So is "mao1",
    // which means that the function's own output cannot be fed back into it.
    for (const char* bad : {"", "猫", "mao1", "Bēi", "bēí", ", ."}) {
        std::string toneNumbers, piece;
        EXPECT_FALSE(ChineseVoice::toToneNumbers(bad, toneNumbers, piece)) << bad;
    }
}

TEST(PictureDrawer, DrawsACardsPictureOrFailsWithoutWritingIt)
{
    ScratchDir dir;
    const std::string svg = dir.write("cup.svg",
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 36 36\"><circle "
                                      "cx=\"18\" cy=\"18\" r=\"16\" fill=\"#f00\"/></svg>");
    PictureEntry card;
    card.width = card.height = 64;
    card.style = "card";
    // No texts: the picture alone.
    card.emblem = "picture";
    // For a twemoji code the drawing comes from the file given beside it, so a missing or broken
    // file is a failure. A "drawn:" picture needs no file, but its name must be one the generator
    // draws.
    const struct {
        const char* picture;
        std::string file;
        bool drawn;
    } cases[] = {{"twemoji:2615", svg, true},
                 {"drawn:table", "", true},
                 {"twemoji:2615", dir.file("missing.svg"), false},
                 {"twemoji:2615", dir.write("broken.svg", "<svg"), false},
                 {"drawn:bowl", "", false}};
    // A chooser entry draws its thing the same way.
    for (const char* style : {"card", "entry"}) {
        card.style = style;
        for (const auto& c : cases) {
            card.picture = c.picture;
            card.pictureFile = c.file;
            const std::string out = dir.file("card.png");
            // The cases share one output name. A picture left by an earlier case would make a
            // failing one look as if it had been written.
            std::filesystem::remove(out);
            std::string error;
            // Return value, error text and file must agree: drawn means true, no error and a file;
            // otherwise false, an error and no file.
            EXPECT_EQ(PictureDrawer::draw(card, out, error), c.drawn) << style << " " << c.picture << " " << c.file;
            EXPECT_EQ(error.empty(), c.drawn) << error;
            EXPECT_EQ(std::filesystem::exists(out), c.drawn) << style << " " << c.picture << " " << c.file;
        }
    }
}

// Cairo draws a character its font lacks as an empty box: such a picture is
// refused, naming the picture, the text and the font, and nothing is written.
TEST(PictureDrawer, RefusesATextWhoseFontLacksACharacter)
{
    // The font has ✓ but not ✗. The "cross" style passes because it takes no text, so no character
    // is looked up in the font.
    const struct {
        const char* line;
        const char* missing;  // nullptr: drawn
    } cases[] = {
        {"picture wrong.png 200 200 icon #d63031 ✗", "✗ (U+2717)"},
        {"picture start.png 120 60 button #ff8800 开始 ✗", "✗ (U+2717)"},
        {"picture right.png 200 200 icon #00b894 ✓", nullptr},
        {"picture start.png 120 60 button #ff8800 开始", nullptr},
        {"picture wrong.png 200 200 cross #d63031", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PackPlan plan;
        std::string error;
        // The line with ✗ parses without complaint: a missing character is noticed only when the
        // picture is drawn.
        ASSERT_TRUE(Manifest::parseLine(c.line, "m:1", plan, error)) << error;
        ScratchDir dir;
        const PictureEntry& entry = plan.pictures.at(0);
        EXPECT_EQ(PictureDrawer::draw(entry, dir.file(entry.name), error), c.missing == nullptr);
        EXPECT_EQ(dir.exists(entry.name), c.missing == nullptr);
        if (c.missing == nullptr) {
            EXPECT_TRUE(error.empty()) << error;
            continue;
        }
        // The label is quoted whole, so the second case must show "开始 ✗" as well as the one
        // character that is missing.
        for (const std::string& named :
             {entry.name, "\"" + entry.label + "\"", std::string(c.missing), std::string("Noto Sans CJK SC")}) {
            EXPECT_NE(error.find(named), std::string::npos) << named << " in: " << error;
        }
    }
}

TEST(SvgPath, ParsesTheCommandsOfTheStrokeData)
{
    std::vector<PathSegment> segments;
    // Parse replaces the content of the vector: the second path further down again gives 5
    // segments, not 10.
    ASSERT_TRUE(SvgPath::parse("M 10 20 L 30 40 Q 50 60 70 80 C 1 2 3 4 5 6 Z", segments));
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[0].type, PathSegment::Type::Move);
    EXPECT_EQ(segments[1].type, PathSegment::Type::Line);
    EXPECT_DOUBLE_EQ(segments[1].points[1], 40);
    EXPECT_EQ(segments[2].type, PathSegment::Type::Cubic);
    // A quadratic curve from (30,40) over (50,60) to (70,80) as a cubic one.
    EXPECT_NEAR(segments[2].points[0], 30 + 2.0 / 3 * 20, 1e-9);
    // A cubic segment holds two control points and the end as x, y pairs, so index 2 is the second
    // control point's x. Both lie two thirds of the way from their end to the quadratic's control
    // point: 30 + 2/3 * 20 = 43.33 and 70 - 2/3 * 20 = 56.67.
    EXPECT_NEAR(segments[2].points[2], 70 - 2.0 / 3 * 20, 1e-9);
    EXPECT_DOUBLE_EQ(segments[2].points[4], 70);
    EXPECT_EQ(segments[4].type, PathSegment::Type::Close);

    ASSERT_TRUE(SvgPath::parse("m 10 10 l 5 5 h 5 v -5 z", segments));
    ASSERT_EQ(segments.size(), 5u);
    // Lower-case commands are relative to the current point: from (10, 10), "l 5 5" leads to (15,
    // 15), "h 5" to (20, 15) and "v -5" to (20, 10). Points are stored as absolute pairs, even for
    // h and v, which name one coordinate.
    EXPECT_DOUBLE_EQ(segments[3].points[0], 20);
    EXPECT_DOUBLE_EQ(segments[3].points[1], 10);

    for (const char* bad : {"M 10", "X 1 2", "10 20", "M 1 2 L 3"}) {
        EXPECT_FALSE(SvgPath::parse(bad, segments)) << bad;
        // A failed parse leaves the vector empty, with neither the segments read before the
        // mistake nor those of an earlier path.
        EXPECT_TRUE(segments.empty()) << bad;
    }
}

// A character of `strokes` horizontal bars, in the data's format.
std::string barsCharacter(int strokes)
{
    std::string outlines, medians;
    for (int i = 0; i < strokes; ++i) {
        // The bars are 80 high and start 200 apart: the first spans 800 to 720 with its median at
        // 760, the next 600 to 520 with 560. Four bars, the most used here, end at 120. The
        // differing heights let a test tell the strokes apart.
        const int y = 800 - i * 200;
        outlines += std::string(i ? "," : "") + "\"M 100 " + std::to_string(y) + " L 900 " + std::to_string(y) +
                    " L 900 " + std::to_string(y - 80) + " L 100 " + std::to_string(y - 80) + " Z\"";
        medians +=
            std::string(i ? "," : "") + "[[120," + std::to_string(y - 40) + "],[880," + std::to_string(y - 40) + "]]";
    }
    return "{\"strokes\":[" + outlines + "],\"medians\":[" + medians + "],\"radStrokes\":[0]}";
}

TEST(StrokeData, RejectsBrokenFiles)
{
    StrokeData data;
    std::string error;
    EXPECT_TRUE(StrokeData::parse(barsCharacter(2), data, error)) << error;
    EXPECT_EQ(data.outlines.size(), 2u);
    EXPECT_EQ(data.medians[1].size(), 2u);
    // In turn: no text, JSON cut short, no strokes at all, an outline without its median, a median
    // point with one number instead of two, and an outline that is no path.
    for (const char* bad :
         {"", "{", "{\"strokes\":[],\"medians\":[]}", "{\"strokes\":[\"M 1 2 Z\"],\"medians\":[]}",
          "{\"strokes\":[\"M 1 2 Z\"],\"medians\":[[[1]]]}", "{\"strokes\":[\"Q\"],\"medians\":[[[1,2]]]}"}) {
        EXPECT_FALSE(StrokeData::parse(bad, data, error)) << bad;
    }
}

TEST(StrokeData, AnOrderCorrectionPutsTheStrokesInTheRightOrder)
{
    StrokeData data;
    std::string error;
    ASSERT_TRUE(StrokeData::parse(barsCharacter(3), data, error)) << error;
    // The height of a median's first point identifies its stroke: the source text has 760 for the
    // first bar and 360 for the third.
    const double firstY = data.medians[0][0].second;
    const double lastY = data.medians[2][0].second;
    // An order must name each stroke exactly once, counted from 1. These are too short, repeat a
    // stroke, count from 0, go past the last stroke, or are empty; after each of them the data
    // must be as it was.
    for (const std::vector<int>& bad : {std::vector<int>{1, 2}, {1, 2, 2}, {0, 1, 2}, {1, 2, 4}, {}}) {
        EXPECT_FALSE(data.reorder(bad));
        EXPECT_EQ(data.medians[0][0].second, firstY) << "unchanged";
    }
    // The list names old strokes in their new sequence: {3, 1, 2} puts the third first, giving
    // medians at 360, 760, 560. Read the other way round, as the new place of each old stroke, it
    // would give 560, 360, 760, which the checks below would catch.
    ASSERT_TRUE(data.reorder({3, 1, 2}));
    ASSERT_EQ(data.outlines.size(), 3u);
    EXPECT_EQ(data.medians[0][0].second, lastY);
    EXPECT_EQ(data.medians[1][0].second, firstY);

    // The corrections file names the order; a malformed line fails the load.
    const struct {
        const char* line;
        bool loads;
    } cases[] = {{"人\torder\t2 1\n", true},
                 {"人\n", true},
                 {"人\torder\t2 x\n", false},
                 {"人\tsequence\t2 1\n", false},
                 {"ren\n", false}};
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.write("modules.tsv", kGridModule);
        dir.write("characters.tsv", "人\trén\t人\t大人\tdà-rén\n");
        dir.write("stroke-overrides.txt", c.line);
        CardContent content;
        std::vector<std::string> errors;
        EXPECT_EQ(content.load(dir.path(), errors), c.loads) << c.line;
        if (c.loads && std::string(c.line).find("order") != std::string::npos) {
            // The numbers are kept as the file gives them, counted from 1, which is the form
            // reorder takes.
            EXPECT_EQ(content.strokeOrder("人"), (std::vector<int>{2, 1}));
        }
    }
}

TEST(StrokeGif, WritesOneAnimationFrameSetPerStroke)
{
    ScratchDir dir;
    int previousFrames = 0;
    // The stroke counts rise, so every file must have more frames than the one before it.
    for (const int strokes : {1, 2, 4}) {
        StrokeData data;
        std::string error;
        ASSERT_TRUE(StrokeData::parse(barsCharacter(strokes), data, error)) << error;
        const std::string path = dir.file("bars" + std::to_string(strokes) + ".gif");
        ASSERT_TRUE(StrokeGif::write(data, 64, path));
        std::ifstream in(path, std::ios::binary);
        char version[6];
        in.read(version, 6);
        // The six bytes have no terminating zero, hence the explicit length. The delays and the
        // transparent colour checked below belong to the 89a version of the format.
        EXPECT_EQ(std::string(version, 6), "GIF89a");

        int gifError = 0;
        GifFileType* gif = DGifOpenFileName(path.c_str(), &gifError);
        ASSERT_NE(gif, nullptr);
        // DGifOpenFileName reads just the header. The frames, their count and their extension
        // blocks are there after DGifSlurp.
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->SWidth, 64);
        EXPECT_GT(gif->ImageCount, previousFrames);
        previousFrames = gif->ImageCount;
        GraphicsControlBlock first, last;
        DGifSavedExtensionToGCB(gif, 0, &first);
        DGifSavedExtensionToGCB(gif, gif->ImageCount - 1, &last);
        EXPECT_EQ(first.TransparentColor, 0);
        // The finished character stays up longer than a writing step.
        EXPECT_GT(last.DelayTime, first.DelayTime);
        DGifCloseFile(gif, &gifError);
    }
    // Data without strokes is refused before a file appears, so the pack cannot end up with an
    // empty animation.
    EXPECT_FALSE(StrokeGif::write(StrokeData(), 64, dir.file("empty.gif")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("empty.gif")));
}

TEST(StrokeGif, AnimationsAreReadableLikeTheRestOfThePack)
{
    ScratchDir dir;
    StrokeData data;
    std::string error;
    ASSERT_TRUE(StrokeData::parse(barsCharacter(1), data, error)) << error;
    // The mask is set to 022 so that the outcome does not depend on who runs the tests, and is put
    // back before the assertion, which would otherwise leave the test with the mask still changed.
    const mode_t previous = ::umask(022);
    const bool written = StrokeGif::write(data, 32, dir.file("bars.gif"));
    ::umask(previous);
    ASSERT_TRUE(written);
    const auto perms = std::filesystem::status(dir.file("bars.gif")).permissions();
    // A file made through mkstemp has mode 0600 and would fail both checks unless its permissions
    // were widened.
    EXPECT_NE(perms & std::filesystem::perms::group_read, std::filesystem::perms::none);
    EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

}  // namespace
