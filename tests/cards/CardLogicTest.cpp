// The pure pieces of the word-card modules: wrap-around, text cutting and
// label rows.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "cards/WordCardModuleProfile.h"

// Checks the helpers behind the word cards as plain calls, with no scene running and no state
// passed from one test to the next. Card ids run from 1 to the module's count, so the wrap-around
// and stored-card checks sit on those two ends. The text checks follow a word on its way to the
// screen: it is cut into pieces, and the number of pieces then decides the places and scale of the
// row.
TEST(CardWrapAround, NextAndPreviousWrapAtBothEnds)
{
    struct Case {
        int count, id, next, prev;
    };
    const Case cases[] = {
        {9, 9, 1, 8},     {9, 1, 2, 9},   {9, 5, 6, 4},    {76, 76, 1, 75},
        {76, 75, 76, 74}, {76, 1, 2, 76}, {98, 98, 1, 97}, {98, 1, 2, 98},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextCardId(c.id, c.count), c.next) << c.count << "/" << c.id;
        EXPECT_EQ(prevCardId(c.id, c.count), c.prev) << c.count << "/" << c.id;
    }
}

TEST(CardWrapAround, StoredCardOutsideTheModuleOpensCardOne)
{
    // This is a range check and not a clamp: card 10 of 9 gives 1, not the nearest valid card 9.
    EXPECT_EQ(validCardId(0, 9), 1);
    EXPECT_EQ(validCardId(-4, 9), 1);
    EXPECT_EQ(validCardId(10, 9), 1);
    EXPECT_EQ(validCardId(9, 9), 9);
    EXPECT_EQ(validCardId(37, 98), 37);
}

TEST(WordCardModuleProfile, RowsKeepTheirModulesApart)
{
    EXPECT_EQ(wordCardModuleProfile(617).cardCount, 76);
    EXPECT_FLOAT_EQ(wordCardModuleProfile(617).characterRowY, 43.2f);
    EXPECT_EQ(wordCardModuleProfile(620).pictureVoice, PictureVoice::Chinese);
    EXPECT_EQ(wordCardModuleProfile(621).pictureVoice, PictureVoice::Chinese);
    EXPECT_EQ(wordCardModuleProfile(622).pictureVoice, PictureVoice::Picture);
    EXPECT_FLOAT_EQ(wordCardModuleProfile(622).cardPictureScale, 1.0f);
    EXPECT_TRUE(wordCardModuleProfile(623).stripScaledByWidth);
    EXPECT_EQ(wordCardModuleProfile(623).cardCount, 9);
    std::set<int> numbers;
    for (const auto& profile : wordCardModuleProfiles)
        numbers.insert(profile.moduleNumber);
    EXPECT_EQ(numbers, (std::set<int>{617, 618, 619, 620, 621, 622, 623}));
}

TEST(CardText, SplitKeepsEveryPieceIncludingEmptyOnes)
{
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // The number of pieces is the number of separators plus one. "xi-gua-" has two separators and
    // gives three pieces, the last empty, and empty text gives one empty piece, not none.
    const Case cases[] = {
        {"ping-guo", {"ping", "guo"}},  {"mao", {"mao"}},         {"", {""}},
        {"xi-gua-", {"xi", "gua", ""}}, {"a--b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        CardText::split(c.text, "-", out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(CardText, WordsAreCutIntoThreeByteCharacters)
{
    // Each of these characters takes three bytes in UTF-8, so the word is 6 bytes long and 6 / 3
    // gives 2.
    const std::string twoChars = "苹果";
    EXPECT_EQ(CardText::characterCount(twoChars), 2);
    EXPECT_EQ(CardText::characters(twoChars), (std::vector<std::string>{"苹", "果"}));
    EXPECT_EQ(CardText::characterCount(twoChars + "x"), 2);  // 7 bytes: the last is dropped
    // Positions count from 1, so 0 and 3 are the nearest misses on each side and give an empty
    // string.
    EXPECT_EQ(CardText::characterAt(twoChars, 2), "果");
    EXPECT_EQ(CardText::characterAt(twoChars, 0), "");
    EXPECT_EQ(CardText::characterAt(twoChars, 3), "");
    EXPECT_TRUE(CardText::characters("").empty());
}

TEST(CardText, RowsOfOneToThreeUseFixedPlaces)
{
    // Short rows are centred on 47 with neighbours 20 apart: two pieces sit at 47 - 10 and 47 +
    // 10.
    EXPECT_EQ(CardText::rowPlacement(1).xPercent, (std::vector<float>{47.f}));
    EXPECT_EQ(CardText::rowPlacement(2).xPercent, (std::vector<float>{37.f, 57.f}));
    EXPECT_EQ(CardText::rowPlacement(3).xPercent, (std::vector<float>{27.f, 47.f, 67.f}));
    EXPECT_FLOAT_EQ(CardText::rowPlacement(3).scaleFactor, 1.f);
    EXPECT_TRUE(CardText::rowPlacement(0).xPercent.empty());
}

TEST(CardText, LongRowsAreSpreadEvenlyInsideThePanel)
{
    for (int count : {4, 5, 6, 9}) {
        const CardText::RowPlacement row = CardText::rowPlacement(count);
        ASSERT_EQ(int(row.xPercent.size()), count);
        // Longer rows keep the centre 47 but must fit into 17 to 77, so the step can be at most 60
        // / 3 = 20 for four pieces and 60 / 8 = 7.5 for nine.
        EXPECT_GE(row.xPercent.front(), 17.f - 1e-4f);
        EXPECT_LE(row.xPercent.back(), 77.f + 1e-4f);
        EXPECT_NEAR((row.xPercent.front() + row.xPercent.back()) / 2.f, 47.f, 1e-4f);
        const float step = row.xPercent[1] - row.xPercent[0];
        for (int k = 1; k < count; ++k)
            EXPECT_NEAR(row.xPercent[k] - row.xPercent[k - 1], step, 1e-4f);
        EXPECT_GT(row.xPercent.front(), 0.f) << "never stacked at the left edge";
        EXPECT_LE(row.scaleFactor, 1.f);
    }
}
