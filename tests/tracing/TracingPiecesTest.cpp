// The pure pieces of the tracing core: dot spacing, saved-tracing names and
// row cells.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tracing/RecordRow.h"
#include "tracing/SavedTracing.h"
#include "tracing/TracingStroke.h"

using platform::Vec2;

// The current point gets the first dot and the previous point gets none, as the previous move is
// expected to have covered it already. The number of dots is the whole part of the distance: 1 for
// a move of 1, 2 for a move of 2.7.
TEST(TracingStroke, DotsRunFromTheCurrentPointBackOnePointApart)
{
    const Vec2 prev(100.f, 100.f);
    const std::vector<Vec2> one = TracingStroke::dots(prev, Vec2(101.f, 100.f));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], Vec2(101.f, 100.f));

    const Vec2 cur(102.7f, 100.f);
    const std::vector<Vec2> two = TracingStroke::dots(prev, cur);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], cur);
    // One unit step back from 102.7 is 102.7 + (100 - 102.7) / 2.7 = 101.7. The 0.7 left over
    // before the previous point stays without a dot.
    EXPECT_NEAR(two[1].x, cur.x + (prev.x - cur.x) / 2.7f, 1e-4f);

    // A 3-4-5 triangle: 30 across and 40 up make a length of exactly 50, so spacing that was even
    // along one axis only would show here.
    const std::vector<Vec2> diagonal = TracingStroke::dots(Vec2(10.f, 10.f), Vec2(40.f, 50.f));
    ASSERT_EQ(diagonal.size(), 50u);
    for (std::size_t i = 1; i < diagonal.size(); ++i)
        EXPECT_NEAR(diagonal[i].distance(diagonal[i - 1]), 1.f, 1e-4f);
}

TEST(TracingStroke, MovesShorterThanOnePointDrawNothing)
{
    EXPECT_TRUE(TracingStroke::dots(Vec2(5.f, 5.f), Vec2(5.9f, 5.f)).empty());
    EXPECT_TRUE(TracingStroke::dots(Vec2(5.f, 5.f), Vec2(5.f, 5.f)).empty());
    // Every ordered comparison with NaN is false, so a plain "shorter than 1" test would let this
    // move through; it has to give no dots as well.
    EXPECT_TRUE(TracingStroke::dots(Vec2(5.f, 5.f), Vec2(NAN, 5.f)).empty());
}

TEST(SavedTracing, FileNameTakesTheLow32BitsOfTheSeconds)
{
    EXPECT_EQ(SavedTracing::fileName(1700000000.0, 7), "image_1700000000_7.png");
    EXPECT_EQ(SavedTracing::fileName(2147483647.0, 100), "image_2147483647_100.png");
    EXPECT_EQ(SavedTracing::fileName(2147483648.0, 1), "image_-2147483648_1.png");
    EXPECT_EQ(SavedTracing::fileName(4294967296.0 + 5.0, 3), "image_5_3.png");
}

TEST(SavedTracing, FreeNameNeverReusesAnExistingFile)
{
    std::set<std::string> existing{"/w/image_10_4.png", "/w/image_10_5.png"};
    std::vector<int> draws{4, 5, 6};
    std::size_t next = 0;
    // Hands out 4, 5, 6 in turn and then stays at 6; the min keeps the index inside the vector
    // however often the code under test draws.
    const auto draw = [&] { return draws[std::min(next++, draws.size() - 1)]; };
    const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
    EXPECT_EQ(SavedTracing::freeFileName("/w/", 10.0, draw, exists), "image_10_6.png");

    // All the numbers from 1 to 100 are taken but 42, and the draw gives 1 each time. The name can
    // be found only if the search stops relying on the draw and walks through the numbers itself.
    for (int n = 1; n <= 100; ++n)
        existing.insert("/w/" + SavedTracing::fileName(11.0, n));
    existing.erase("/w/image_11_42.png");
    EXPECT_EQ(SavedTracing::freeFileName(
                  "/w/", 11.0, [] { return 1; }, exists),
              "image_11_42.png");
    // With all 100 names taken the result is an empty string, not a taken name, so a caller has to
    // check for empty before it writes.
    existing.insert("/w/image_11_42.png");
    EXPECT_EQ(SavedTracing::freeFileName(
                  "/w/", 11.0, [] { return 1; }, exists),
              "");
}

TEST(SavedTracing, OnlySavedTracingsInTheWritableFolderAreOwned)
{
    struct Case {
        std::string path;
        bool owned;
    };
    // A name is owned only in the exact form fileName writes: a number from 1 to 100, seconds that
    // may be negative, no leading zero, nothing after ".png". The folder must match directly, so a
    // subfolder, a ".." step and a path that lacks the folder's closing slash are all refused.
    const Case cases[] = {
        {"/data/w/image_1700000000_7.png", true}, {"/data/w/image_-5_100.png", true},
        {"/data/w/image_5_101.png", false},       {"/data/w/image_5_0.png", false},
        {"/data/w/image_05_1.png", false},        {"/data/w/image_5_1.png.bak", false},
        {"/data/w/user_record.db3", false},       {"/data/w/sub/image_5_1.png", false},
        {"/data/w/../image_5_1.png", false},      {"/data/other/image_5_1.png", false},
        {"/data/wimage_5_1.png", false},          {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavedTracing::isOwnedPath(c.path, "/data/w/"), c.owned) << c.path;
}

TEST(RecordRow, CellsReadAsLeadingDigits)
{
    // "3x" reads as 3 and an empty cell as 0. A column that is absent altogether also leaves 0, as
    // the empty row below shows.
    const RecordRow row = RecordRow::fromCells(
        {{"id", "12"}, {"item_no", "3x"}, {"font_index", ""}, {"font_title", "T"}, {"file_path", "/p.png"}});
    EXPECT_EQ(row.id, 12);
    EXPECT_EQ(row.itemNo, 3);
    EXPECT_EQ(row.fontIndex, 0);
    EXPECT_EQ(row.title, "T");
    EXPECT_EQ(row.filePath, "/p.png");
    EXPECT_EQ(RecordRow::fromCells({}).id, 0);
    // A number too large for an int stops at the largest int instead of wrapping round.
    EXPECT_EQ(RecordRow::leadingInt("99999999999"), 2147483647);
}
