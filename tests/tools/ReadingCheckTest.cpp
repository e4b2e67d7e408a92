// The content check that every word reads alike wherever the content writes
// it: on the cards, in the picture sentences, in the pinyin table and inside
// its descriptions.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScratchDir.h"
#include "tests/tools/CardModules.h"
#include "tools/packgen/CardContent.h"
#include "tools/packgen/PinyinContent.h"
#include "tools/packgen/ReadingCheck.h"
#include "tools/packgen/Utf8.h"

using namespace packgen;
using testsupport::ScratchDir;
using namespace cardmodules;

namespace {

// Used in two ways by the last test: as the folder its altered copies are made from, and as the
// content that has to pass unaltered.
const std::string kContent = std::string(QUMFEN_SOURCE_DIR) + "/resources/content";

// Ends each message with a line break, which also lets a search tell the start of a message from
// its middle.
std::string allOf(const std::vector<std::string>& errors)
{
    std::string text;
    for (const std::string& e : errors)
        text += e + "\n";
    return text;
}

TEST(ReadingCheck, AWordIsReadOneWayWhereverItStands)
{
    // A word standing on its own, or a run of characters with no word
    // boundaries written (a description), with its tone-marked pinyin.
    struct Place {
        // Chooses how the place is added: true splits the text into characters, with one syllable
        // for each, and false adds it as one whole word.
        bool run;
        const char* text;
        const char* pinyin;
    };
    struct Case {
        const char* what;
        std::vector<Place> places;
        const char* wordAtFault;  // nullptr: the places agree
    };
    // The run cases show how words are found inside a description. In 小鱼儿游 the longer 小鱼儿 is
    // taken, so its "yú ér" is not held against the shorter 鱼儿 read "yú-er". If the description
    // reads that part "yú er", the fault belongs to 小鱼儿. A single character such as 一 is left out
    // of the comparison inside a run, but counts when it stands as a word.
    const Case cases[] = {
        {"a word read alike in two places", {{false, "星星", "xīng-xing"}, {false, "星星", "xīng-xing"}}, nullptr},
        {"a word read two ways", {{false, "星星", "xīng-xing"}, {false, "星星", "xīng-xīng"}}, "星星"},
        {"a word inside a description, read alike",
         {{false, "鱼儿", "yú-er"}, {true, "鱼儿吐泡", "yú er tǔ pào"}},
         nullptr},
        {"a word inside a description, read otherwise",
         {{false, "鱼儿", "yú-er"}, {true, "鱼儿吐泡", "yú ér tǔ pào"}},
         "鱼儿"},
        {"a description's word at its end", {{false, "吐泡", "tǔ-pào"}, {true, "鱼儿吐泡", "yú er tǔ pāo"}}, "吐泡"},
        {"a word that is part of a longer word there",
         {{false, "小鱼儿", "xiǎo-yú-ér"}, {false, "鱼儿", "yú-er"}, {true, "小鱼儿游", "xiǎo yú ér yóu"}},
         nullptr},
        {"the longer word itself read otherwise",
         {{false, "小鱼儿", "xiǎo-yú-ér"}, {false, "鱼儿", "yú-er"}, {true, "小鱼儿游", "xiǎo yú er yóu"}},
         "小鱼儿"},
        // A lone character of a description may be a piece of a word no table lists (一根).
        {"a lone character in a description", {{false, "一", "yī"}, {true, "一根小棍", "yì gēn xiǎo gùn"}}, nullptr},
        {"a lone character standing as a word", {{false, "一", "yī"}, {false, "一", "yì"}}, "一"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadingCheck readings;
        int place = 0;
        for (const Place& p : c.places) {
            // Places are numbered from 1, so a message can be searched for the origins it has to
            // name.
            const std::string origin = "place " + std::to_string(++place);
            if (p.run)
                readings.addRun(Utf8::characters(p.text), ReadingCheck::syllables(p.pinyin), origin);
            else
                readings.addWord(p.text, ReadingCheck::syllables(p.pinyin), origin);
        }
        std::vector<std::string> errors;
        EXPECT_EQ(readings.check(errors), c.wordAtFault == nullptr);
        if (c.wordAtFault == nullptr) {
            EXPECT_TRUE(errors.empty()) << allOf(errors);
            // An agreeing case is finished once the errors are known to be empty; the checks below
            // read the first message.
            continue;
        }
        // One word at fault gives one message, however many places were added. The test stops here
        // otherwise, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << allOf(errors);
        // A search backwards from position 0 can only match at the very start, so the message has
        // to open with the word itself.
        EXPECT_EQ(errors[0].rfind(c.wordAtFault + std::string(" is read 2 ways"), 0), 0u) << errors[0];
        // Each reading, with where it stands.
        EXPECT_NE(errors[0].find("place 1"), std::string::npos) << errors[0];
        // In the failing cases the last place is the one that differs from the first. With three
        // places the message must therefore name place 1 and place 3.
        EXPECT_NE(errors[0].find("place " + std::to_string(c.places.size())), std::string::npos) << errors[0];
    }
}

TEST(ReadingCheck, ReadsTheWordsOfThePictureSentencesAndTheCards)
{
    struct Case {
        const char* what;
        std::string modules;
        std::string words;
        std::string characters;
        const char* wordAtFault;
    };
    // The sentence's pinyin joins the syllables of a word with hyphens and parts words with
    // spaces, so 可爱 stands in it as "kě-ài". {word} is the gap for a card's word.
    const std::string sentence =
        "617\t2\t#4a90d9\tpicture\t400\t104\t日常\t这是可爱的{word}。\tzhè-shì kě-ài de {word}.\n";
    const std::string words = "妈妈\tmā-ma\tmom\tmɑːm\ttwemoji:1f469\n星星\txīng-xing\tstar\tstɑːr\ttwemoji:2b50\n";
    // Each failing case sets two sources against each other: 星星 as xīng-xing and xīng-xīng, 可爱 as
    // kě-ài and kě-ai. In the last one a single character is at fault, because a sentence gives it
    // as a word, unlike a lone character in a description.
    const Case cases[] = {
        {"the tables agree", sentence + kGridModule, words, "爱\tài\t爫\t可爱、爱心\tkě-ài、ài-xīn\n", nullptr},
        {"a character card's word against a word card", kPictureModule + kGridModule, words,
         "星\txīng\t日\t星星\txīng-xīng\n", "星星"},
        {"a sentence's word against a character card's word", sentence + kGridModule, words,
         "爱\tài\t爫\t可爱\tkě-ai\n", "可爱"},
        {"a sentence's one-character word against a character card", kPictureModule + kGridModule, words,
         "看\tkān\t目\t看见\tkàn-jiàn\n", "看"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.write("modules.tsv", c.modules);
        dir.write("words-617.tsv", c.words);
        dir.write("characters.tsv", c.characters);
        CardContent cards;
        std::vector<std::string> errors;
        // Tables that contradict each other still load; the contradiction comes to light only in
        // check.
        ASSERT_TRUE(cards.load(dir.path(), errors)) << allOf(errors);
        ReadingCheck readings;
        readings.add(cards);
        EXPECT_EQ(readings.check(errors), c.wordAtFault == nullptr) << allOf(errors);
        if (c.wordAtFault) {
            ASSERT_EQ(errors.size(), 1u) << allOf(errors);
            EXPECT_EQ(errors[0].rfind(c.wordAtFault, 0), 0u) << errors[0];
        }
    }
}

// The app's tables as they stood before their readings were mended: each
// row the check refuses. `mended` is the text the tables hold now, `before`
// what they held.
TEST(ReadingCheck, RefusesTheRowsThatReadAWordTwoWays)
{
    struct Case {
        const char* file;
        const char* mended;
        const char* before;
        const char* word;
    };
    // Each text runs from the Chinese across the tab into the pinyin, which ties the replacement
    // to one row and its reading. In the first pinyin.tsv case only ge5 turns into ge4, and that
    // is enough to make 一个 read two ways.
    const Case cases[] = {
        {"characters.tsv", "星星、星空、明星\txīng-xing、", "星星、星空、明星\txīng-xīng、", "星星"},
        {"pinyin.tsv", "一个门洞 n n n\tyi2 ge5 ", "一个门洞 n n n\tyi2 ge4 ", "一个"},
        {"pinyin.tsv", "一个树杈 y y y\tyi2 ge5 ", "一个树杈 y y y\tyi2 ge4 ", "一个"},
        {"pinyin.tsv", "鱼儿吐泡 ü ü ü\tyu2 er5 ", "鱼儿吐泡 ü ü ü\tyu2 er2 ", "鱼儿"},
        {"pinyin.tsv", "蚕宝宝吐丝 s s s\tcan2 bao3 bao5 ", "蚕宝宝吐丝 s s s\tcan2 bao3 bao3 ", "宝宝"},
    };
    // Each row alone, then all of them together, as the tables held them.
    for (size_t only = 0; only <= std::size(cases); ++only) {
        // With five cases the loop runs six times: 0 to 4 pick a single row, and 5, equal to the
        // size, stands for all of them.
        SCOPED_TRACE(only < std::size(cases) ? cases[only].before : "all rows");
        ScratchDir dir;
        // The rows are altered in a copy, so the content in the source tree is left as it is.
        std::filesystem::copy(kContent, dir.path(), std::filesystem::copy_options::recursive);
        std::vector<std::string> words;
        for (size_t i = 0; i < std::size(cases); ++i) {
            if (only != std::size(cases) && i != only)
                continue;
            // Read again for each row, because several cases change pinyin.tsv and the later ones
            // must build on the earlier replacements.
            std::string table = dir.read(cases[i].file);
            const size_t at = table.find(cases[i].mended);
            // Stops when a row's text has changed in the content; the case has to be brought in
            // line with the table, or it would test nothing.
            ASSERT_NE(at, std::string::npos) << cases[i].mended;
            dir.write(cases[i].file, table.replace(at, std::string(cases[i].mended).size(), cases[i].before));
            words.push_back(cases[i].word);
        }
        CardContent cards;
        PinyinContent pinyin;
        std::vector<std::string> errors;
        ASSERT_TRUE(cards.load(dir.path(), errors)) << allOf(errors);
        ASSERT_TRUE(pinyin.load(dir.file("pinyin.tsv"), errors)) << allOf(errors);
        ReadingCheck readings;
        readings.add(cards);
        readings.add(pinyin);
        EXPECT_FALSE(readings.check(errors));
        for (const std::string& word : words) {
            // The line break put before both texts ties the word to the start of a message, the
            // first one included. Without it 宝宝 would also be found at the end of a longer word
            // such as 蚕宝宝.
            EXPECT_NE(("\n" + allOf(errors)).find("\n" + word + " is read 2 ways"), std::string::npos) << word << "\n"
                                                                                                       << allOf(errors);
        }
    }
    // The mended tables pass.
    CardContent cards;
    PinyinContent pinyin;
    std::vector<std::string> errors;
    // Loads straight from the source tree, with no row replaced.
    ASSERT_TRUE(cards.load(kContent, errors));
    ASSERT_TRUE(pinyin.load(kContent + "/pinyin.tsv", errors));
    ReadingCheck readings;
    readings.add(cards);
    readings.add(pinyin);
    EXPECT_TRUE(readings.check(errors)) << allOf(errors);
}

}  // namespace
