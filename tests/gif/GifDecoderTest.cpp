#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "gif/GIFMovie.h"
#include "gif/GIFMovieData.h"
#include "gif/GifUtils.h"
#include "tests/gif/GifTestFixture.h"

namespace giftest {
namespace {

// Three full-screen frames, red, green, blue, of the given delays.
TestGif threeColours(int delayCs0, int delayCs1, int delayCs2)
{
    TestGif gif{4, 3, kFourColours, 3, {}};
    gif.frames = {solidFrame(0, 0, 4, 3, 0, delayCs0), solidFrame(0, 0, 4, 3, 1, delayCs1),
                  solidFrame(0, 0, 4, 3, 2, delayCs2)};
    return gif;
}

// The colour at (x, y) after moving the decoder to `time`.
Rgba colourAt(GIFMovieData& movie, unsigned time, int x = 0, int y = 0)
{
    movie.setTime(time);
    Bitmap* canvas = movie.bitmap();
    return canvas ? pixelAt(*canvas, x, y) : Rgba{1, 2, 3, 4};
}

using GifDecoderTest = GifTest;

TEST_F(GifDecoderTest, FrameDelaysHaveAFloorOf50Ms)
{
    struct Case {
        const char* what;
        std::vector<std::vector<GifByteType>> blocks;
        unsigned expected;
    };
    const Case cases[] = {
        {"no control block", {}, 50},           {"0 cs", {{0, 0, 0, 0}}, 50},
        {"3 cs", {{0, 3, 0, 0}}, 50},           {"5 cs", {{0, 5, 0, 0}}, 50},
        {"6 cs", {{0, 6, 0, 0}}, 60},           {"300 cs (two bytes)", {{0, 0x2C, 0x01, 0}}, 3000},
        {"block of 3 bytes", {{0, 20, 0}}, 50}, {"only the first block counts", {{0, 10, 0, 0}, {0, 20, 0, 0}}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGif gif{2, 2, kFourColours, 0, {solidFrame(0, 0, 2, 2, 0, -1)}};
        gif.frames[0].controlBlocks = c.blocks;
        GIFMovieData movie;
        ASSERT_TRUE(movie.init(write("delay.gif", gif).c_str()));
        EXPECT_EQ(movie.duration(), c.expected);
    }
}

TEST_F(GifDecoderTest, FrameShownAtEachTime)
{
    struct Case {
        unsigned time;
        Rgba shown;
        unsigned timeAfter;
    };
    // 100 ms frames (duration 300) and a 0 cs first frame that plays for 50 ms.
    const std::pair<TestGif, std::vector<Case>> files[] = {
        {threeColours(10, 10, 10),
         {{0, kRed, 0},
          {100, kRed, 100},
          {101, kGreen, 101},
          {200, kGreen, 200},
          {201, kBlue, 201},
          {300, kBlue, 300},
          {301, kRed, 1},
          {600, kRed, 0},
          {750, kGreen, 150}}},
        {threeColours(0, 7, 10), {{50, kRed, 50}, {51, kGreen, 51}, {120, kGreen, 120}, {121, kBlue, 121}}},
    };
    for (const auto& [gif, cases] : files) {
        GIFMovieData movie;
        ASSERT_TRUE(movie.init(write("timing.gif", gif).c_str()));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.time);
            EXPECT_EQ(colourAt(movie, c.time), c.shown);
            EXPECT_EQ(movie.getTime(), c.timeAfter);
        }
    }
}

TEST_F(GifDecoderTest, TimeRequestsReportOnlyFrameChanges)
{
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("t.gif", threeColours(10, 10, 10)).c_str()));
    EXPECT_EQ(movie.getTime(), Movie::kUnset);
    ASSERT_NE(movie.bitmap(), nullptr);  // a fresh decoder composes frame 0 at time 0
    EXPECT_EQ(movie.getTime(), 0u);
    EXPECT_FALSE(movie.appendTime(0));
    EXPECT_FALSE(movie.appendTime(50));  // still frame 0, already on the canvas
    EXPECT_TRUE(movie.appendTime(51));
    EXPECT_FALSE(movie.setTime(101));  // the same time again
    ASSERT_NE(movie.bitmap(), nullptr);
    EXPECT_FALSE(movie.appendTime(1));  // frame 1 is already drawn

    GIFMovieData unset;
    ASSERT_TRUE(unset.init(path("t.gif").c_str()));
    unset.appendTime(5);  // 0xFFFFFFFF + 5 wraps to 4
    EXPECT_EQ(unset.getTime(), 4u);
}

TEST_F(GifDecoderTest, DisposalMethods)
{
    // A 10 x 10 red picture, then a 3 x 3 green square at (2, 2) with the
    // disposal under test, then a 2 x 2 blue square at (7, 7).
    struct Case {
        int disposal;
        Rgba squareAfter;  // what (2..4, 2..4) shows with the blue frame
    };
    const Case cases[] = {{0, kGreen}, {1, kGreen}, {2, kWhite}, {3, kRed}, {4, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disposal);
        TestGif gif{10, 10, kFourColours, 3, {}};
        gif.frames = {solidFrame(0, 0, 10, 10, 0), solidFrame(2, 2, 3, 3, 1), solidFrame(7, 7, 2, 2, 2)};
        gif.frames[1].disposal = c.disposal;
        GIFMovieData movie;
        ASSERT_TRUE(movie.init(write("dispose.gif", gif).c_str()));
        for (bool stepped : {true, false}) {
            // Stepping frame by frame and jumping straight to the last frame agree.
            SCOPED_TRACE(stepped ? "stepped" : "jumped");
            if (stepped) {
                EXPECT_EQ(colourAt(movie, 150, 3, 3), kGreen);
            } else {
                EXPECT_EQ(colourAt(movie, 0, 3, 3), kRed);
            }
            Bitmap* canvas = movie.bitmap();
            ASSERT_NE(canvas, nullptr);
            movie.setTime(250);
            canvas = movie.bitmap();
            ASSERT_NE(canvas, nullptr);
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 10; ++x) {
                    const bool inSquare = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                    const bool inBlue = x >= 7 && x <= 8 && y >= 7 && y <= 8;
                    const Rgba expected = inSquare ? c.squareAfter : inBlue ? kBlue : kRed;
                    ASSERT_EQ(pixelAt(*canvas, x, y), expected) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GifDecoderTest, CoveringFrameWithBackupStillDisposesOfThePreviousFrame)
{
    // A red 20 x 20 picture, a green 4 x 4 square with the disposal under
    // test, an opaque blue 8 x 8 square covering it with disposal 3, then a
    // green 2 x 2 square at (15, 15). Once the blue square is restored away,
    // the green square must be disposed of too.
    struct Case {
        int disposal;
        Rgba cornerAfter;  // what (0..3, 0..3) shows with the last frame
    };
    const Case cases[] = {{3, kRed}, {2, kWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disposal);
        TestGif gif{20, 20, kFourColours, 3, {}};
        gif.frames = {solidFrame(0, 0, 20, 20, 0), solidFrame(0, 0, 4, 4, 1), solidFrame(0, 0, 8, 8, 2),
                      solidFrame(15, 15, 2, 2, 1)};
        gif.frames[1].disposal = c.disposal;
        gif.frames[2].disposal = 3;
        const std::string file = write("cover.gif", gif);
        GIFMovieData stepped;
        GIFMovieData jumped;
        ASSERT_TRUE(stepped.init(file.c_str()));
        ASSERT_TRUE(jumped.init(file.c_str()));
        for (unsigned i = 0; i < 3; ++i)
            ASSERT_NE(stepped.getGifFrameByIndex(i).bitmap, nullptr);
        for (GIFMovieData* movie : {&stepped, &jumped}) {
            SCOPED_TRACE(movie == &stepped ? "stepped" : "jumped");
            const GifFrame last = movie->getGifFrameByIndex(3);
            ASSERT_NE(last.bitmap, nullptr);
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const bool inCorner = x < 4 && y < 4;
                    const bool inLast = x >= 15 && x <= 16 && y >= 15 && y <= 16;
                    const Rgba expected = inCorner ? c.cornerAfter : inLast ? kGreen : kRed;
                    ASSERT_EQ(pixelAt(*last.bitmap, x, y), expected) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GifDecoderTest, RestoringAfterTheFirstFrameAndLoopingBack)
{
    // Frame 0 (red, 1 x 1) asks to be restored: frame 1 is drawn over the
    // erased screen (white background). Looping back repaints from frame 0.
    TestGif gif{3, 1, kFourColours, 3, {solidFrame(0, 0, 1, 1, 0), solidFrame(1, 0, 1, 1, 1)}};
    gif.frames[0].disposal = 3;
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("restore.gif", gif).c_str()));
    const std::pair<unsigned, std::vector<Rgba>> cases[] = {
        {0, {kRed, kWhite, kWhite}},
        {150, {kWhite, kGreen, kWhite}},
        {210, {kRed, kWhite, kWhite}},  // wrapped to 10 ms: frame 0 again
    };
    for (const auto& [time, row] : cases)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(colourAt(movie, time, x, 0), row[std::size_t(x)]) << time << " x=" << x;
}

TEST_F(GifDecoderTest, DisposalFillIsClippedToTheScreen)
{
    TestGif gif{10, 10, kFourColours, 3, {}};
    gif.frames = {solidFrame(0, 0, 10, 10, 0), solidFrame(8, 8, 4, 4, 1), solidFrame(0, 0, 1, 1, 2)};
    gif.frames[1].disposal = 2;
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("clip.gif", gif).c_str()));
    EXPECT_EQ(colourAt(movie, 150, 9, 9), kGreen);
    const Bitmap* canvas = movie.bitmap();
    ASSERT_NE(canvas, nullptr);
    movie.setTime(250);
    canvas = movie.bitmap();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(pixelAt(*canvas, 0, 0), kBlue);
    EXPECT_EQ(pixelAt(*canvas, 7, 7), kRed);
    EXPECT_EQ(pixelAt(*canvas, 8, 8), kWhite);
    EXPECT_EQ(pixelAt(*canvas, 9, 9), kWhite);
    EXPECT_EQ(pixelAt(*canvas, 7, 9), kRed);
}

TEST_F(GifDecoderTest, TransparentPixelsLeaveTheCanvas)
{
    // Frame 1 is a 2 x 1 strip: index 1 (green) then index 2 (blue), with
    // index 2 named transparent; with the flag clear byte 3 is ignored.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        TestGif gif{2, 1, kFourColours, 3, {solidFrame(0, 0, 2, 1, 0)}};
        TestFrame strip = solidFrame(0, 0, 2, 1, 1);
        strip.pixels = {1, 2};
        strip.transparent = flag;
        strip.transparentIndex = 2;
        gif.frames.push_back(strip);
        GIFMovieData movie;
        ASSERT_TRUE(movie.init(write("transparent.gif", gif).c_str()));
        EXPECT_EQ(colourAt(movie, 150, 0, 0), kGreen);
        EXPECT_EQ(colourAt(movie, 150, 1, 0), flag ? kRed : kBlue);
    }
}

TEST_F(GifDecoderTest, FillColourComesFromTheDecodersOwnFile)
{
    // A transparent first frame erases to transparent black, whatever another
    // decoder painted before; an opaque one erases to the background colour.
    TestGif opaque{3, 1, kFourColours, 2, {solidFrame(0, 0, 1, 1, 0)}};
    TestGif transparent{3, 1, kFourColours, 2, {solidFrame(0, 0, 1, 1, 0)}};
    transparent.frames[0].transparent = true;
    transparent.frames[0].transparentIndex = 3;
    GIFMovieData first;
    ASSERT_TRUE(first.init(write("opaque.gif", opaque).c_str()));
    EXPECT_EQ(colourAt(first, 0, 2, 0), kBlue);
    GIFMovieData second;
    ASSERT_TRUE(second.init(write("transparent.gif", transparent).c_str()));
    EXPECT_EQ(colourAt(second, 0, 0, 0), kRed);
    EXPECT_EQ(colourAt(second, 0, 2, 0), kClear);
}

TEST_F(GifDecoderTest, InterlacedFramesAreDeinterlaced)
{
    TestGif gif{3, 11, kFourColours, 3, {}};
    TestFrame frame = solidFrame(0, 0, 3, 11, 0);
    frame.interlaced = true;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 3; ++x)
            frame.pixels[std::size_t(y * 3 + x)] = GifByteType((y + x) % 4);
    gif.frames = {frame};
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("interlaced.gif", gif).c_str()));
    const Bitmap* canvas = movie.bitmap();
    ASSERT_NE(canvas, nullptr);
    const Rgba colours[] = {kRed, kGreen, kBlue, kWhite};
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixelAt(*canvas, x, y), colours[(y + x) % 4]) << x << "," << y;
}

TEST_F(GifDecoderTest, FramesReachingPastTheScreenAreClipped)
{
    // A 4 x 3 frame at (3, 2) on a 5 x 4 screen: only columns 3-4 and rows
    // 2-3 show, each raster row still starting at a multiple of 4.
    TestGif gif{5, 4, kFourColours, 3, {}};
    TestFrame frame = solidFrame(3, 2, 4, 3, 0);
    frame.pixels = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1};
    gif.frames = {frame};
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("past.gif", gif).c_str()));
    const Bitmap* canvas = movie.bitmap();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getWidth(), 5);
    EXPECT_EQ(canvas->getHeight(), 4);
    EXPECT_EQ(pixelAt(*canvas, 3, 2), kRed);
    EXPECT_EQ(pixelAt(*canvas, 4, 2), kGreen);
    EXPECT_EQ(pixelAt(*canvas, 3, 3), kGreen);
    EXPECT_EQ(pixelAt(*canvas, 4, 3), kBlue);
    EXPECT_EQ(pixelAt(*canvas, 2, 3), kWhite);
}

TEST_F(GifDecoderTest, IndicesOutsideTheMapPaintNothing)
{
    // A two-colour map (red, green): indices 2 and 3 name no colour.
    const std::vector<GifColorType> twoColours = {{255, 0, 0}, {0, 255, 0}};
    TestGif gif{4, 1, twoColours, 0, {solidFrame(0, 0, 4, 1, 0), solidFrame(0, 0, 4, 1, 1)}};
    gif.frames[1].pixels = {1, 2, 3, 1};
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("beyond.gif", gif).c_str()));
    const Rgba expected[] = {kGreen, kRed, kRed, kGreen};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(colourAt(movie, 150, x, 0), expected[x]) << x;

    // A background index beyond the global map leaves the fill transparent.
    TestGif badBackground{2, 1, twoColours, 5, {solidFrame(0, 0, 1, 1, 1)}};
    GIFMovieData second;
    ASSERT_TRUE(second.init(write("background.gif", badBackground).c_str()));
    EXPECT_EQ(colourAt(second, 0, 1, 0), kClear);
}

TEST_F(GifDecoderTest, BadFilesDoNotOpen)
{
    ASSERT_TRUE(writeGif(path("good.gif"), threeColours(10, 10, 10)));
    const auto size = std::filesystem::file_size(path("good.gif"));
    std::filesystem::copy_file(path("good.gif"), path("truncated.gif"));
    std::filesystem::resize_file(path("truncated.gif"), size / 2);
    std::ofstream(path("text.gif")) << "this is not a picture at all";
    std::ofstream(path("empty.gif"));
    TestGif huge{5000, 10, kFourColours, 0, {solidFrame(0, 0, 1, 1, 0)}};
    ASSERT_TRUE(writeGif(path("huge.gif"), huge));
    // 35 bytes whose one frame declares 65535 x 32767 pixels on a 16 x 16 screen.
    const unsigned char declared[] = {'G',  'I',  'F',  '8',  '9', 'a', 16,  0,    16,   0, 0x80, 0,
                                      0,    0,    0,    0,    255, 255, 255, 0x2C, 0,    0, 0,    0,
                                      0xFF, 0xFF, 0xFF, 0x7F, 0,   2,   2,   0x44, 0x01, 0, 0x3B};
    std::ofstream(path("declared.gif"), std::ios::binary)
        .write(reinterpret_cast<const char*>(declared), sizeof(declared));

    for (const char* name : {"truncated.gif", "text.gif", "empty.gif", "missing.gif", "huge.gif", "declared.gif"}) {
        SCOPED_TRACE(name);
        GIFMovieData data;
        EXPECT_FALSE(data.init(path(name).c_str()));
        EXPECT_EQ(data.bitmap(), nullptr);
        EXPECT_EQ(data.duration(), 0u);
        EXPECT_FALSE(data.setTime(500));
        EXPECT_EQ(data.getTime(), 500u);  // no duration: the time is not wrapped
        EXPECT_EQ(data.getGifFrameByIndex(0).index, -1);
        GIFMovie stdio;
        EXPECT_FALSE(stdio.init(path(name).c_str()));
    }
    GIFMovieData nullPath;
    EXPECT_FALSE(nullPath.init(nullptr));
    GIFMovie good;
    EXPECT_TRUE(good.init(path("good.gif").c_str()));
}

TEST_F(GifDecoderTest, FramesLargerThanTheScreenShowTheirPartInsideIt)
{
    // A 120 x 100 first frame on a 100 x 70 screen, as an optimiser writes
    // it when the screen was cut in the header; then a small frame inside and
    // one wholly outside. Each pixel's index depends on its column and row,
    // so a raster row kept at the wrong offset shows.
    const auto index = [](int x, int y) { return GifByteType((x + 2 * y) % 4); };
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "progressive");
        TestGif gif{100, 70, kFourColours, 3, {}};
        TestFrame big = solidFrame(0, 0, 120, 100, 0);
        big.interlaced = interlaced;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x)
                big.pixels[std::size_t(y * 120 + x)] = index(x, y);
        gif.frames = {big, solidFrame(10, 10, 2, 2, 3), solidFrame(150, 90, 4, 4, 3)};
        GIFMovieData movie;
        ASSERT_TRUE(movie.init(write("cut.gif", gif).c_str()));
        ASSERT_EQ(movie.getFrameCount(), 3);
        // Only the part inside the screen is kept.
        const std::pair<int, int> keptSizes[] = {{100, 70}, {2, 2}, {0, 0}};
        for (int i = 0; i < 3; ++i) {
            const GifImageDesc& kept = movie.getGifFile()->SavedImages[i].ImageDesc;
            EXPECT_EQ(std::make_pair(kept.Width, kept.Height), keptSizes[i]) << i;
        }
        const Rgba colours[] = {kRed, kGreen, kBlue, kWhite};
        const Bitmap* first = movie.getGifFrameByIndex(0).bitmap;
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->getWidth(), 100);
        ASSERT_EQ(first->getHeight(), 70);
        int wrong = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 100; ++x)
                wrong += pixelAt(*first, x, y) != colours[index(x, y)];
        EXPECT_EQ(wrong, 0);
        const Bitmap* last = movie.getGifFrameByIndex(2).bitmap;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(pixelAt(*last, 10, 10), kWhite);
        EXPECT_EQ(pixelAt(*last, 99, 69), colours[index(99, 69)]);
    }
}

TEST_F(GifDecoderTest, ScreensAbove2048OnASideDoNotOpen)
{
    // One 1 x 1 frame each; a 4096 x 4096 screen would cost 64 MB once composed.
    const struct {
        int width;
        int height;
        bool opens;
    } cases[] = {{2048, 2048, true}, {2049, 1, false}, {1, 2049, false}, {4096, 4096, false}};
    for (const auto& screen : cases) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        TestGif gif{screen.width, screen.height, kFourColours, 0, {solidFrame(0, 0, 1, 1, 0)}};
        GIFMovieData data;
        EXPECT_EQ(data.init(write("screen.gif", gif).c_str()), screen.opens);
        GIFMovie stdio;
        EXPECT_EQ(stdio.init(path("screen.gif").c_str()), screen.opens);
    }
}

TEST_F(GifDecoderTest, FramesTogetherHaveAPixelBudget)
{
    // The budget counts the pixels frames declare, which giflib decodes, not
    // the part kept: two frames of 4096 x 4096 fit it, a third does not.
    const int side = 4096;
    ASSERT_EQ(GifUtils::kMaxDecodedPixels, 2 * std::size_t(side) * std::size_t(side));
    TestGif gif{16, 16, kFourColours, 0, {solidFrame(0, 0, side, side, 0), solidFrame(0, 0, side, side, 1)}};
    GIFMovie two;
    ASSERT_TRUE(two.init(write("two.gif", gif).c_str()));
    EXPECT_EQ(two.getGifFile()->SavedImages[1].ImageDesc.Width, 16);
    const Bitmap* second = two.getGifFrameByIndex(1).bitmap;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pixelAt(*second, 15, 15), kGreen);
    gif.frames.push_back(solidFrame(0, 0, side, side, 2));
    GIFMovie three;
    EXPECT_FALSE(three.init(write("three.gif", gif).c_str()));
}

TEST_F(GifDecoderTest, ADecoderGivenAnotherFileShowsThatFile)
{
    // A 4 x 3 file shown at its second frame, then a 12 x 10 blue one of
    // 200 ms in the same decoder, then a missing one.
    const std::string small = write("small.gif", threeColours(10, 10, 10));
    const std::string big = write("big.gif", TestGif{12, 10, kFourColours, 3, {solidFrame(0, 0, 12, 10, 2, 20)}});
    auto expectBigThenNothing = [&](auto& movie) {
        ASSERT_TRUE(movie.init(small.c_str()));
        movie.setTime(150);
        ASSERT_NE(movie.bitmap(), nullptr);
        ASSERT_TRUE(movie.init(big.c_str()));
        EXPECT_EQ(movie.duration(), 200u);
        EXPECT_EQ(movie.getTime(), Movie::kUnset);
        const Bitmap* canvas = movie.bitmap();
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(canvas->getWidth(), 12);
        ASSERT_EQ(canvas->getHeight(), 10);
        EXPECT_EQ(pixelAt(*canvas, 0, 0), kBlue);
        EXPECT_EQ(pixelAt(*canvas, 11, 9), kBlue);
        EXPECT_FALSE(movie.init(path("missing.gif").c_str()));
        EXPECT_EQ(movie.duration(), 0u);
        EXPECT_EQ(movie.bitmap(), nullptr);
    };
    GIFMovieData data;
    expectBigThenNothing(data);
    GIFMovie stdio;
    expectBigThenNothing(stdio);
}

TEST_F(GifDecoderTest, FileWithoutFramesGivesNoPictureOrTexture)
{
    // giflib refuses a file without frames; every request on the closed decoder fails softly.
    TestGif none{4, 4, kFourColours, 0, {}};
    GIFMovieData movie;
    EXPECT_FALSE(movie.init(write("none.gif", none).c_str()));
    EXPECT_EQ(movie.getFrameCount(), 0);
    EXPECT_EQ(movie.duration(), 0u);
    EXPECT_EQ(movie.bitmap(), nullptr);
    EXPECT_EQ(movie.GetTexture(1), nullptr);
    EXPECT_EQ(GIFMovieData::StaticGetTexture(path("none.gif").c_str(), 0), nullptr);
}

TEST_F(GifDecoderTest, FramesByIndexAndTextures)
{
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(write("t.gif", threeColours(10, 20, 30)).c_str()));
    const GifFrame frame = movie.getGifFrameByIndex(1);
    ASSERT_NE(frame.bitmap, nullptr);
    EXPECT_EQ(frame.delay, 200u);
    EXPECT_EQ(frame.index, 1);
    EXPECT_EQ(pixelAt(*frame.bitmap, 0, 0), kGreen);
    const GifFrame past = movie.getGifFrameByIndex(3);
    EXPECT_EQ(past.bitmap, nullptr);
    EXPECT_EQ(past.index, -1);
    EXPECT_EQ(past.delay, 0xFFFFFFFFu);

    movie.setTime(0);
    // Frames spread evenly over the duration, ignoring their delays: index 1
    // of 3 sits at 600 / 3 = 200 ms (frame 1), index 2 at 400 ms (frame 2).
    const std::pair<int, std::size_t> cases[] = {{1, 1}, {2, 2}, {3, 2}, {-4, 0}};
    for (const auto& [index, channel] : cases) {
        platform::Texture* texture = movie.GetTexture(index);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 4);
        EXPECT_EQ(texture->getImage().rgba[channel], 255) << index;
    }
    EXPECT_EQ(movie.getTime(), 0u);  // put back
    platform::Texture* still = GIFMovieData::StaticGetTexture(path("t.gif").c_str(), 0);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getImage().rgba[0], 255);  // red
    EXPECT_EQ(GIFMovieData::StaticGetTexture(path("missing.gif").c_str(), 0), nullptr);
}

}  // namespace
}  // namespace giftest
