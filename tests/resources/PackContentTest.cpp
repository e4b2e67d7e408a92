// Walks the generated resource pack and its UI text table the way the card
// scenes read them: every card of every module has its texts, picture,
// voices and stroke-order animations, and the animations decode.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "cards/Game625GameSence.h"
#include "cards/WordCardModuleProfile.h"
#include "gif/GIFMovie.h"
#include "shell/GameUtil.h"

namespace {

// Every lookup below joins this root with a slash and a name relative to it: strings.plist, the
// pictures and voices directly under it, the animations under bihua/. The tests read what the
// generator left there and never write to it.
const std::string kPack = QUMFEN_RESOURCE_DIR;

// The card counts the card scenes are built with: the word-card modules' rows
// (wordCardModuleProfiles) and the character cards' own count.
constexpr int kCharacterCards = Game625GameSence::cardCount;

// A file that is missing or does not parse gives an empty table instead of an error, so a caller
// has to check for emptiness to tell a broken pack from one missing text.
std::map<std::string, std::string> loadStrings()
{
    std::map<std::string, std::string> table;
    pugi::xml_document doc;
    if (!doc.load_file((kPack + "/strings.plist").c_str()))
        return table;
    // A plist dict is a flat run of key and value siblings, so each key takes the next string
    // element after it. This pairing holds only while every value is a string, because
    // next_sibling("string") steps over other elements. A repeated key keeps its last value.
    for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key")) {
        table[key.child_value()] = key.next_sibling("string").child_value();
    }
    return table;
}

// The plist is parsed on the first call and the same table is then shared by all the tests, which
// look up several texts for each card.
const std::map<std::string, std::string>& strings()
{
    static const std::map<std::string, std::string> table = loadStrings();
    return table;
}

// An absent key and an empty value both come back as an empty string. One empty() check therefore
// covers both, and the same check proves that no text exists past a module's last card.
std::string text(const std::string& key)
{
    const auto found = strings().find(key);
    return found == strings().end() ? std::string() : found->second;
}

// Builds keys such as "game625_cn_7" from (625, "cn", 7). The word cards' pictures and voices use
// the same pattern with an extension added, so this also serves as their file stem.
std::string cardKey(int module, const char* part, int id)
{
    return "game" + std::to_string(module) + "_" + part + "_" + std::to_string(id);
}

// A file of zero bytes counts as missing. The order of the two tests matters: file_size throws
// when the file does not exist, and the && keeps it from being reached then.
bool inPack(const std::string& name)
{
    return std::filesystem::is_regular_file(kPack + "/" + name) && std::filesystem::file_size(kPack + "/" + name) > 0;
}

// The characters of a word as the tracing scene cuts them: 3 bytes each.
std::vector<std::string> cutWord(const std::string& word)
{
    std::vector<std::string> pieces;
    // Only whole pieces are cut: 7 bytes give two pieces and the last byte is dropped. A caller
    // that needs to know the word divides evenly must check its size itself.
    for (size_t i = 0; i + 3 <= word.size(); i += 3)
        pieces.push_back(word.substr(i, 3));
    return pieces;
}

// The code point of a 3-byte UTF-8 character.
unsigned codePoint(const std::string& piece)
{
    // The bytes are read as unsigned because plain char may be signed, which would make every byte
    // from 0x80 up negative.
    const auto* b = reinterpret_cast<const unsigned char*>(piece.data());
    // The lead byte gives 4 bits and the two after it 6 each. For 一, E4 B8 80, that is 0x4000 |
    // 0xE00 | 0 = 0x4E00. Nothing is validated here, so callers check the length first.
    return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
}

// Checks the length, then the 1110 and 10 bit patterns of a three-byte sequence, and only then the
// decoded value.
bool isChineseCharacter(const std::string& piece)
{
    if (piece.size() != 3)
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(piece.data());
    if ((b[0] & 0xF0) != 0xE0 || (b[1] & 0xC0) != 0x80 || (b[2] & 0xC0) != 0x80)
        return false;
    const unsigned cp = codePoint(piece);
    // The two ranges are the CJK Unified Ideographs block and its Extension A. Ideographs beyond
    // them in the higher planes take 4 bytes in UTF-8 and already fail the size test.
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF);
}

// A radical is a character or a radical form of the CJK Radicals Supplement.
bool isRadical(const std::string& piece)
{
    if (isChineseCharacter(piece))
        return true;
    // Supplement forms fail the test above because they lie below 0x3400. The size comes first
    // here since a missing text arrives as an empty string, and piece[0] and codePoint need the
    // bytes to be there.
    if (piece.size() != 3 || (static_cast<unsigned char>(piece[0]) & 0xF0) != 0xE0)
        return false;
    const unsigned cp = codePoint(piece);
    return cp >= 0x2E80 && cp <= 0x2EFF;
}

// The file stem is whatever GameUtil makes of the character, so a change to that helper changes
// which animations these tests look for.
std::string gifName(const std::string& character)
{
    return "bihua/" + GameUtil::getFontUnicode16Str(character) + ".gif";
}

// Counts opaque dark pixels of a composed frame: the written ink.
int inkPixels(const GifFrame& frame)
{
    // -1 keeps an unreadable frame apart from a blank one, which has 0 ink. The check that the
    // first frame is unwritten would otherwise pass on a frame that failed to decode.
    if (!frame.bitmap || !frame.bitmap->isValid())
        return -1;
    int ink = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(frame.bitmap->getRGBA());
    for (size_t i = 0; i < frame.bitmap->getPixelLenth(); ++i) {
        const unsigned char* p = bytes + 4 * i;
        // All three channels must be dark, so a coloured stroke such as (200, 30, 30) is not ink,
        // nor is any pixel that is partly transparent.
        if (p[3] == 255 && p[0] < 60 && p[1] < 60 && p[2] < 60)
            ++ink;
    }
    return ink;
}

TEST(PackContent, EveryWordCardHasItsTextsPictureAndVoices)
{
    // An assertion ends the whole test, so a missing table is reported once instead of as a
    // failure for every card. The EXPECT checks further down let the remaining cards run.
    ASSERT_FALSE(strings().empty()) << "no strings.plist in " << kPack;
    for (const WordCardModuleProfile& m : wordCardModuleProfiles) {
        for (int id = 1; id <= m.cardCount; ++id) {
            SCOPED_TRACE("module " + std::to_string(m.moduleNumber) + " card " + std::to_string(id));
            const std::string word = text(cardKey(m.moduleNumber, "objcn", id));
            const std::vector<std::string> characters = cutWord(word);
            ASSERT_FALSE(word.empty());
            EXPECT_EQ(word.size() % 3, 0u) << word;
            // The card scene places one to three characters in a row.
            EXPECT_LE(characters.size(), 3u) << word;
            for (const std::string& c : characters)
                EXPECT_TRUE(isChineseCharacter(c)) << word;

            const std::string pinyin = text(cardKey(m.moduleNumber, "objpy", id));
            // Syllables are joined by hyphens, so "mao-tou-ying" has two hyphens and three
            // syllables, and needs a word of three characters.
            const size_t syllables = std::count(pinyin.begin(), pinyin.end(), '-') + 1;
            EXPECT_EQ(syllables, characters.size()) << word << " " << pinyin;
            // An empty syllable could otherwise make up the count: "mao--ying" and "mao-ying-"
            // both hold two hyphens and would pass for three characters.
            EXPECT_EQ(pinyin.find("--"), std::string::npos) << pinyin;
            EXPECT_NE(pinyin.back(), '-') << pinyin;

            EXPECT_FALSE(text(cardKey(m.moduleNumber, "objen", id)).empty());
            const std::string phonetic = text(cardKey(m.moduleNumber, "objyb", id));
            ASSERT_FALSE(phonetic.empty());
            // The transcription is stored bare; find_first_of reports any single one of the three
            // delimiters.
            EXPECT_EQ(phonetic.find_first_of("/[]"), std::string::npos) << phonetic;

            EXPECT_TRUE(inPack(cardKey(m.moduleNumber, "obj", id) + ".png"));
            EXPECT_TRUE(inPack(cardKey(m.moduleNumber, "objs", id) + ".png"));
            for (const char* voice : {"objcn", "objen", "objcall"}) {
                EXPECT_TRUE(inPack(cardKey(m.moduleNumber, voice, id) + ".mp3")) << voice;
            }
        }
        // No card beyond the module's count.
        EXPECT_TRUE(text(cardKey(m.moduleNumber, "objcn", m.cardCount + 1)).empty()) << m.moduleNumber;
    }
}

TEST(PackContent, EveryCharacterCardHasItsTextsPictureAndVoice)
{
    for (const char* caption : {"game625_bushou", "game625_bihua", "game625_zuci", "write_record"}) {
        EXPECT_FALSE(text(caption).empty()) << caption;
    }
    for (int id = 1; id <= kCharacterCards; ++id) {
        SCOPED_TRACE("card " + std::to_string(id));
        const std::string character = text(cardKey(625, "cn", id));
        EXPECT_EQ(character.size(), 3u);
        EXPECT_TRUE(isChineseCharacter(character)) << character;
        EXPECT_FALSE(text(cardKey(625, "py", id)).empty());
        EXPECT_TRUE(isRadical(text(cardKey(625, "bs", id)))) << text(cardKey(625, "bs", id));
        // atoi gives 0 for a missing or non-numeric text, which the lower bound of 1 then rejects.
        const int strokes = std::atoi(text(cardKey(625, "bh", id)).c_str());
        EXPECT_GE(strokes, 1);
        EXPECT_LE(strokes, 30);
        const std::string words = text(cardKey(625, "ci", id));
        // An empty character would be found at position 0 of any text, so a missing one is caught
        // by the size check above, not here.
        EXPECT_NE(words.find(character), std::string::npos) << words;
        EXPECT_TRUE(inPack("game625_" + std::to_string(id) + "_pic.png"));
        EXPECT_TRUE(inPack("game625_" + std::to_string(id) + ".mp3"));
    }
    // Together with the loop this pins the card count from both sides: the constant can be neither
    // larger nor smaller than the table.
    EXPECT_TRUE(text(cardKey(625, "cn", kCharacterCards + 1)).empty());
}

TEST(PackContent, StrokeCountsAreTheCharactersOwn)
{
    // Counts a child's dictionary gives, for characters of every size.
    const std::pair<const char*, int> known[] = {{"一", 1},  {"人", 2},  {"儿", 2}, {"口", 3}, {"飞", 3}, {"马", 3},
                                                 {"手", 4},  {"长", 4},  {"书", 4}, {"鸟", 5}, {"出", 5}, {"耳", 6},
                                                 {"舟", 6},  {"我", 7},  {"足", 7}, {"鱼", 8}, {"国", 8}, {"看", 9},
                                                 {"爱", 10}, {"笑", 10}, {"黄", 11}};
    std::map<std::string, std::string> counts;
    for (int id = 1; id <= kCharacterCards; ++id)
        counts[text(cardKey(625, "cn", id))] = text(cardKey(625, "bh", id));
    for (const auto& [character, strokes] : known) {
        // The presence check must come first, since counts[character] would insert an empty entry
        // for a character no card has.
        ASSERT_EQ(counts.count(character), 1u) << character;
        EXPECT_EQ(counts[character], std::to_string(strokes)) << character;
    }
}

TEST(PackContent, EveryTracedCharacterHasAStrokeOrderAnimationThatWritesIt)
{
    // Maps each character to its stroke count, with 0 for one known only from a word. The map also
    // removes repeats, so each animation is decoded once.
    std::map<std::string, int> characters;
    for (const WordCardModuleProfile& m : wordCardModuleProfiles) {
        for (int id = 1; id <= m.cardCount; ++id) {
            for (const std::string& c : cutWord(text(cardKey(m.moduleNumber, "objcn", id))))
                characters.emplace(c, 0);
        }
    }
    for (int id = 1; id <= kCharacterCards; ++id) {
        // Assignment replaces the 0 a word may have left, where emplace would have kept it. A
        // character found in both sets is thus checked against its real count.
        characters[text(cardKey(625, "cn", id))] = std::atoi(text(cardKey(625, "bh", id)).c_str());
    }
    std::map<int, int> framesByStrokes;
    for (const auto& [character, strokes] : characters) {
        SCOPED_TRACE(character);
        ASSERT_TRUE(inPack(gifName(character))) << gifName(character);
        GIFMovie movie;
        ASSERT_TRUE(movie.init((kPack + "/" + gifName(character)).c_str()));
        const int frames = movie.getFrameCount();
        ASSERT_GE(frames, 3);
        // The first frame shows the character still unwritten, the last one
        // written in ink.
        EXPECT_EQ(inkPixels(movie.getGifFrameByIndex(0)), 0);
        EXPECT_GT(inkPixels(movie.getGifFrameByIndex(frames - 1)), 100);
        if (strokes > 0) {
            // Writing a stroke never adds ink (it is drawn in colour); the
            // frame after it shows it finished in ink. So the ink grows in
            // exactly as many frames as the character has strokes.
            int inkSteps = 0;
            int previousInk = 0;
            for (int f = 1; f < frames; ++f) {
                const int ink = inkPixels(movie.getGifFrameByIndex(unsigned(f)));
                // The comparison adds 1 or 0. Ink of 0, 0, 120, 120, 260 over five frames rises
                // twice, which means two strokes.
                inkSteps += ink > previousInk;
                previousInk = ink;
            }
            EXPECT_EQ(inkSteps, strokes);
            // emplace leaves an existing entry alone, so known.first points to the frame count of
            // the first character with this many strokes, and each later one is compared with
            // that.
            const auto known = framesByStrokes.emplace(strokes, frames);
            EXPECT_EQ(known.first->second, frames) << "characters of " << strokes << " strokes differ";
        }
    }
    // More strokes, more frames.
    ASSERT_GT(framesByStrokes.size(), 5u);
    // The map is sorted by stroke count, so comparing neighbours proves growth over the whole
    // range. The loop starts at the second entry because the first has no predecessor.
    for (auto it = std::next(framesByStrokes.begin()); it != framesByStrokes.end(); ++it) {
        EXPECT_GT(it->second, std::prev(it)->second) << it->first << " strokes";
    }
}

TEST(PackContent, EveryScenePictureAndSoundIsInThePack)
{
    // These are stems: the module prefix and ".png" are added below, as in "game625_gamebg.png".
    // The character cards have a list of their own because their set of pictures differs.
    const char* cardScene[] = {"gamebg",     "top_bg1",    "top_bg2",   "btn_back",  "btn_prev",
                               "btn_next",   "btn_pause",  "btn_play",  "btn_write", "btn_writerecord",
                               "bottom_bg1", "bottom_bg2", "btn_sound", "listbg",    "listbg_light"};
    const char* characterScene[] = {"gamebg",   "writebg",   "btn_back",        "btn_prev", "btn_next",    "btn_pause",
                                    "btn_play", "btn_write", "btn_writerecord", "listbg",   "listbg_light"};
    const char* tracingAndRecords[] = {
        "write_demobg", "write_btn_back", "write_btn_clear",     "write_btn_save",      "write_userbg",
        "record_bg",    "record_listbg",  "record_listbg_light", "record_list_btn_del", "record_list_btn_del_light"};
    std::vector<int> modules;
    for (const WordCardModuleProfile& m : wordCardModuleProfiles) {
        modules.push_back(m.moduleNumber);
        for (const char* name : cardScene)
            EXPECT_TRUE(inPack("game" + std::to_string(m.moduleNumber) + "_" + name + ".png"))
                << m.moduleNumber << " " << name;
    }
    // The character cards have no row in the profiles, so their number is added by hand for the
    // tracing and record pictures, which every module needs under its own prefix.
    modules.push_back(625);
    for (const char* name : characterScene)
        EXPECT_TRUE(inPack(std::string("game625_") + name + ".png")) << name;
    for (const int module : modules) {
        for (const char* name : tracingAndRecords) {
            EXPECT_TRUE(inPack("game" + std::to_string(module) + "_" + name + ".png")) << module << " " << name;
        }
    }
    // These names carry no module prefix and are complete with their extension. The last is a text
    // file kept beside the animations, and it too must not be empty.
    for (const char* name :
         {"point_black.png", "o1.png", "o2.png", "o3.png", "o4.png", "btn_fallback.png", "btn_fallback3.png",
          "btn_fallback4.png", "btn_fallback5.png", "ef_btn.mp3", "ef_success.mp3", "bihua/ARPHICPL.TXT"}) {
        EXPECT_TRUE(inPack(name)) << name;
    }
}

}  // namespace
