// The compositor on files a careless or hostile writer makes (frames that
// paint less than they cover, several control blocks before one frame) and
// against a plain composition of every frame, on the resource pack's stroke
// animations and on generated fixtures.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "gif/GIFMovieData.h"
#include "tests/gif/GifTestFixture.h"
#include "tests/gif/ReferenceComposition.h"

namespace giftest {
namespace {

using GifCompositionTest = GifTest;

// Red and green: indices 2 and 3 of a frame drawn with it name no colour.
const std::vector<GifColorType> kTwoColours = {{255, 0, 0}, {0, 255, 0}};

// The picture of frame `index`, reached by stepping through every frame
// before it or by asking for it first.
std::vector<Rgba> pictureOf(const std::string& file, int index, bool stepped)
{
    GIFMovieData movie;
    if (!movie.init(file.c_str()))
        return {};
    for (int i = stepped ? 0 : index; i < index; ++i)
        movie.getGifFrameByIndex(unsigned(i));
    const Bitmap* canvas = movie.getGifFrameByIndex(unsigned(index)).bitmap;
    std::vector<Rgba> pixels;
    for (int y = 0; canvas && y < canvas->getHeight(); ++y)
        for (int x = 0; x < canvas->getWidth(); ++x)
            pixels.push_back(pixelAt(*canvas, x, y));
    return pixels;
}

// Rewrites a GIF without its global colour map, so that frames without a map
// of their own have none.
void dropGlobalMap(const std::string& file)
{
    std::vector<char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 13u);
    const auto flags = static_cast<unsigned char>(bytes[10]);
    ASSERT_NE(flags & 0x80u, 0u);
    const std::size_t mapBytes = 3u * (2u << (flags & 0x07u));
    bytes.erase(bytes.begin() + 13, bytes.begin() + 13 + std::ptrdiff_t(mapBytes));
    bytes[10] = char(flags & 0x7Fu);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST_F(GifCompositionTest, AFrameThatPaintsLessThanItCoversLeavesThePreviousFrameDisposedOf)
{
    // A 4 x 1 screen: red, then a blue strip (a map of its own) with the
    // disposal under test, then an opaque strip over it that paints only
    // columns 0 and 3. Columns 1 and 2 show the blue strip disposed of: the
    // fill (green, the background) after disposal 2, red after disposal 3.
    struct Case {
        const char* what;
        int disposal;
        bool noMapForTheLast;  // else the last strip's indices 2 and 3 lie beyond its map
        std::vector<Rgba> shown;
    };
    const Case cases[] = {
        {"indices beyond the map, disposal 2", 2, false, {kGreen, kGreen, kGreen, kGreen}},
        {"indices beyond the map, disposal 3", 3, false, {kGreen, kRed, kRed, kGreen}},
        // Without a global map there is no background: the fill stays clear.
        {"no map at all, disposal 2", 2, true, {kClear, kClear, kClear, kClear}},
        {"no map at all, disposal 3", 3, true, {kRed, kRed, kRed, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGif gif{4, 1, kTwoColours, 1, {}};
        gif.frames = {solidFrame(0, 0, 4, 1, 0), solidFrame(0, 0, 4, 1, 2), solidFrame(0, 0, 4, 1, 1)};
        gif.frames[1].localMap = kFourColours;
        gif.frames[1].disposal = c.disposal;
        gif.frames[2].pixels = {1, 2, 3, 1};
        if (c.noMapForTheLast)
            gif.frames[0].localMap = kFourColours;
        const std::string file = write("cover.gif", gif);
        if (c.noMapForTheLast)
            dropGlobalMap(file);
        for (const bool stepped : {true, false}) {
            SCOPED_TRACE(stepped ? "stepped" : "jumped");
            EXPECT_EQ(pictureOf(file, 2, stepped), c.shown);
        }
    }
}

TEST_F(GifCompositionTest, AFrameIsDrawnAsItsLastControlBlockSaysWhole)
{
    // A 3 x 1 red screen (white background), then a strip of green and blue
    // at columns 0-1 after two control blocks (flags, disposal, index),
    // then a white dot at column 2. The last block alone decides
    // transparency, the transparent index and the disposal.
    struct Case {
        const char* what;
        std::vector<std::vector<GifByteType>> blocks;
        std::vector<Rgba> withStrip;   // columns 0-1 with the strip
        std::vector<Rgba> afterStrip;  // columns 0-1 with the dot
    };
    const auto block = [](bool transparent, int disposal, int index) {
        return std::vector<GifByteType>{GifByteType((disposal << 2) | (transparent ? 1 : 0)), 10, 0,
                                        GifByteType(index)};
    };
    const Case cases[] = {
        {"an opaque block after a transparent one that disposes",
         {block(true, 2, 2), block(false, 0, 2)},
         {kGreen, kBlue},
         {kGreen, kBlue}},
        {"a kept frame after a block that restores",
         {block(true, 3, 1), block(true, 0, 2)},
         {kGreen, kRed},
         {kGreen, kRed}},
        {"a transparent block that disposes after an opaque one",
         {block(false, 0, 1), block(true, 2, 2)},
         {kGreen, kRed},
         {kWhite, kWhite}},
        {"a block of 5 bytes is none", {block(true, 0, 1), {0, 10, 0, 2, 0}}, {kRed, kBlue}, {kRed, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGif gif{3, 1, kFourColours, 3, {}};
        gif.frames = {solidFrame(0, 0, 3, 1, 0), solidFrame(0, 0, 2, 1, 1), solidFrame(2, 0, 1, 1, 3)};
        gif.frames[1].pixels = {1, 2};
        gif.frames[1].controlBlocks = c.blocks;
        const std::string file = write("blocks.gif", gif);
        const auto columns01 = [](std::vector<Rgba> row) { return std::vector<Rgba>(row.begin(), row.begin() + 2); };
        EXPECT_EQ(columns01(pictureOf(file, 1, false)), c.withStrip);
        for (const bool stepped : {true, false}) {
            SCOPED_TRACE(stepped ? "stepped" : "jumped");
            EXPECT_EQ(columns01(pictureOf(file, 2, stepped)), c.afterStrip);
        }
    }
}

// Small files that use every rule at random: frames anywhere (also past the
// screen), every disposal, transparency, interlacing, maps of their own,
// indices beyond the map, background indices beyond it, frames that cover
// the one before, and extra control blocks.
TestGif randomGif(unsigned seed)
{
    std::mt19937 random(seed);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::vector<GifColorType> eight = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                             {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {255, 255, 255}};
    const std::vector<GifColorType>* maps[] = {&kTwoColours, &kFourColours, &eight};
    TestGif gif;
    gif.width = pick(4, 20);
    gif.height = pick(4, 20);
    gif.globalMap = *maps[pick(0, 2)];
    gif.background = pick(0, 9);
    const int frames = pick(4, 12);
    for (int f = 0; f < frames; ++f) {
        TestFrame frame;
        const bool covers = f > 0 && pick(0, 3) == 0;
        if (covers) {
            const TestFrame& previous = gif.frames.back();
            frame.left = std::max(0, previous.left - pick(0, 2));
            frame.top = std::max(0, previous.top - pick(0, 2));
            frame.width = previous.left + previous.width - frame.left + pick(0, 2);
            frame.height = previous.top + previous.height - frame.top + pick(0, 2);
        } else {
            frame.left = pick(0, gif.width);
            frame.top = pick(0, gif.height);
            frame.width = pick(1, gif.width + 2);
            frame.height = pick(1, gif.height + 2);
        }
        if (pick(0, 3) == 0)
            frame.localMap = *maps[pick(0, 2)];
        const std::size_t colours = (frame.localMap.empty() ? gif.globalMap : frame.localMap).size();
        // giflib writes at least two bits a pixel: a two-colour map takes indices up to 3.
        const int highest = int(std::max<std::size_t>(colours, 4)) - 1;
        for (int i = 0; i < frame.width * frame.height; ++i)
            frame.pixels.push_back(GifByteType(pick(0, pick(0, 2) == 0 ? highest : int(colours) - 1)));
        frame.delayCs = pick(0, 3) == 0 ? -1 : pick(0, 20);
        frame.disposal = pick(0, 4);
        frame.transparent = pick(0, 1) == 1;
        frame.transparentIndex = pick(0, highest);
        frame.interlaced = pick(0, 4) == 0;
        if (pick(0, 5) == 0)
            frame.controlBlocks = {{GifByteType(pick(0, 31)), 5, 0, GifByteType(pick(0, highest))},
                                   {GifByteType(pick(0, 31)), 5, 0, GifByteType(pick(0, highest))}};
        gif.frames.push_back(frame);
    }
    return gif;
}

// How many pixels of the canvas differ from the reference picture (-1 for
// another size).
int differences(const Bitmap* canvas, const ReferencePicture& expected)
{
    if (!canvas || canvas->getWidth() != expected.width || canvas->getHeight() != expected.height)
        return -1;
    const std::uint32_t* shown = canvas->getRGBA();
    if (std::equal(expected.pixels.begin(), expected.pixels.end(), shown))
        return 0;
    int wrong = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i)
        wrong += shown[i] != expected.pixels[i];
    return wrong;
}

// Steps through every frame, then jumps about (back too, which starts again
// from frame 0): each request, whatever came before it, shows the reference.
void expectReferencePictures(const std::string& file, const std::vector<int>& jumps)
{
    GIFMovieData movie;
    ASSERT_TRUE(movie.init(file.c_str()));
    const std::vector<ReferencePicture> expected = referenceComposition(*movie.getGifFile());
    ASSERT_EQ(int(expected.size()), movie.getFrameCount());
    std::vector<int> order;
    for (int i = 0; i < movie.getFrameCount(); ++i)
        order.push_back(i);
    for (const int jump : jumps)
        order.push_back(jump % movie.getFrameCount());
    for (const int index : order) {
        const int wrong = differences(movie.getGifFrameByIndex(unsigned(index)).bitmap, expected[std::size_t(index)]);
        ASSERT_EQ(wrong, 0) << "frame " << index;
    }
}

TEST_F(GifCompositionTest, GeneratedFilesComposeAsThePlainComposition)
{
    int written = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        if (!writeGif(path("random.gif"), randomGif(seed)))
            continue;
        ++written;
        expectReferencePictures(path("random.gif"), {7, 2, 5, 11, 3, 9, 1});
        GIFMovieData fresh;
        ASSERT_TRUE(fresh.init(path("random.gif").c_str()));
        const int last = fresh.getFrameCount() - 1;
        const std::vector<ReferencePicture> expected = referenceComposition(*fresh.getGifFile());
        EXPECT_EQ(differences(fresh.getGifFrameByIndex(unsigned(last)).bitmap, expected.back()), 0) << "jumped";
    }
    EXPECT_GT(written, 250);
}

TEST_F(GifCompositionTest, ThePacksStrokeAnimationsComposeAsThePlainComposition)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUMFEN_RESOURCE_DIR) + "/bihua"))
        if (entry.path().extension() == ".gif")
            files.push_back(entry.path().string());
    ASSERT_FALSE(files.empty());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        expectReferencePictures(file, {40, 3, 77, 0, 20});
    }
}

}  // namespace
}  // namespace giftest
