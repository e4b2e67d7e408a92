/*
 * Checks the resource names and limits of PinyinGroups as plain functions, with no app or fixture
 * around them. Tables of cases cover the first and last syllable of groups 1 to 3 and group
 * numbers outside that range. A resource that a group lacks must come back as an empty name, which
 * callers such as the fixture test for before they use it.
 */
#include <gtest/gtest.h>

#include <string>

#include "pinyin/PinyinGroups.h"

namespace {

using namespace PinyinGroups;

// One row of expected names. Tones 1 and 4 stand for the tone pictures and tone 2 for the tone
// voices; an empty string says that the group has no such resource.
struct NameCase {
    int group;
    int id;
    const char* syllable;
    const char* tone1;
    const char* tone4;
    const char* word;
    const char* description;
    const char* mainV;
    const char* tone2V;
    const char* wordV;
    const char* descriptionV;
};

TEST(PinyinGroups, NamesEveryResourceAtTheEndsOfEachGroup)
{
    // The main voice ends in _1 like the first tone picture, so the tone voices begin to differ at
    // _2. Initials lack tones, and whole syllables have only their picture and main voice.
    const NameCase cases[] = {
        {1, 1, "game404_ym1.jpg", "game404_ym1_1.png", "game404_ym1_4.png", "game404_ym1_ci.png",
         "game404_ym1_desc.png", "game404_ym1_1.mp3", "game404_ym1_2.mp3", "game404_ym1_ci.mp3",
         "game404_ym1_desc.mp3"},
        {1, 24, "game404_ym24.jpg", "game404_ym24_1.png", "game404_ym24_4.png", "game404_ym24_ci.png",
         "game404_ym24_desc.png", "game404_ym24_1.mp3", "game404_ym24_2.mp3", "game404_ym24_ci.mp3",
         "game404_ym24_desc.mp3"},
        {2, 1, "game404_sm1.jpg", "", "", "game404_sm1_ci.png", "game404_sm1_desc.png", "game404_sm1_1.mp3", "",
         "game404_sm1_ci.mp3", "game404_sm1_desc.mp3"},
        {2, 23, "game404_sm23.jpg", "", "", "game404_sm23_ci.png", "game404_sm23_desc.png", "game404_sm23_1.mp3", "",
         "game404_sm23_ci.mp3", "game404_sm23_desc.mp3"},
        {3, 1, "game404_zt1.jpg", "", "", "", "", "game404_zt1_1.mp3", "", "", ""},
        {3, 16, "game404_zt16.jpg", "", "", "", "", "game404_zt16_1.mp3", "", "", ""},
        {0, 1, "", "", "", "", "", "", "", "", ""},
        {4, 1, "", "", "", "", "", "", "", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " syllable " << c.id);
        EXPECT_EQ(syllablePicture(c.group, c.id), c.syllable);
        EXPECT_EQ(tonePicture(c.group, c.id, 1), c.tone1);
        EXPECT_EQ(tonePicture(c.group, c.id, 4), c.tone4);
        EXPECT_EQ(wordPicture(c.group, c.id), c.word);
        EXPECT_EQ(descriptionPicture(c.group, c.id), c.description);
        EXPECT_EQ(mainVoice(c.group, c.id), c.mainV);
        EXPECT_EQ(toneVoice(c.group, c.id, 2), c.tone2V);
        EXPECT_EQ(wordVoice(c.group, c.id), c.wordV);
        EXPECT_EQ(descriptionVoice(c.group, c.id), c.descriptionV);
    }
    // A final's first tone speaks with its main voice.
    EXPECT_EQ(toneVoice(1, 5, 1), mainVoice(1, 5));
    // Tones run from 1 to 4, so the numbers just outside, 0 and 5, give no picture.
    EXPECT_EQ(tonePicture(1, 5, 0), "");
    EXPECT_EQ(tonePicture(1, 5, 5), "");
}

TEST(PinyinGroups, CountsStepsAndBackgroundsByGroup)
{
    struct Case {
        int group, count, steps;
        const char* background;
    };
    // A final has 1 main picture, 4 tones, 1 word and 1 description, which makes 7 steps; an
    // initial without tones has 3. An unknown group counts 0 but still gets a background, the one
    // of group 3.
    const Case cases[] = {{1, 24, 7, "game404_gamebg.png"},    {2, 23, 3, "game404_gamebg.png"},
                          {3, 16, 1, "game404_gamebg_zt.png"}, {0, 0, 0, "game404_gamebg_zt.png"},
                          {4, 0, 0, "game404_gamebg_zt.png"},  {-1, 0, 0, "game404_gamebg_zt.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(syllableCount(c.group), c.count);
        EXPECT_EQ(stepCount(c.group), c.steps);
        EXPECT_EQ(cardBackground(c.group), c.background);
    }
    EXPECT_EQ(titleKey(2), "game404_type_2");
}

TEST(PinyinGroups, SyllableNumbersStayInTheirGroup)
{
    // The upper limit belongs to the group: 24 is the last final, yet one too many for the 23
    // initials. Numbering starts at 1, so 0 is refused.
    EXPECT_TRUE(isSyllable(1, 24));
    EXPECT_FALSE(isSyllable(1, 25));
    EXPECT_FALSE(isSyllable(2, 24));
    EXPECT_TRUE(isSyllable(3, 16));
    EXPECT_FALSE(isSyllable(3, 17));
    EXPECT_FALSE(isSyllable(2, 0));
    EXPECT_FALSE(isSyllable(4, 1));
}

}  // namespace
