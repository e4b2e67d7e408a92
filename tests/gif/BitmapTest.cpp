/*
 * Tests the decoder's small helpers one by one: the pixel block, the reader over bytes in memory
 * and the signature check on an open file. Each is also given the input it must refuse, such as a
 * missing size, an exhausted buffer or a null file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gif/FileData.h"
#include "gif/GifUtils.h"
#include "tests/gif/GifTestFixture.h"

namespace giftest {
namespace {

TEST(Bitmap, EraseColorPremultipliesByShiftingAndSwapExchangesBlocks)
{
    Bitmap bitmap;
    bitmap.setSize(3, 2);
    ASSERT_TRUE(bitmap.allocateBitmap());
    // Alpha 128 halves the channels, 0 clears them and 255 must leave them as they are: a plain
    // 200 * 255 >> 8 would give 199.
    const std::pair<Rgba, Rgba> cases[] = {
        {{200, 100, 50, 128}, {100, 50, 25, 128}},
        {{200, 100, 50, 255}, {200, 100, 50, 255}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}},
    };
    for (const auto& [given, stored] : cases) {
        bitmap.eraseColor(given);
        EXPECT_EQ(pixelAt(bitmap, 0, 0), stored);
        EXPECT_EQ(pixelAt(bitmap, 2, 1), stored);
    }
    Bitmap other;
    // The other bitmap had no block, so the exchange leaves the first one without pixels.
    other.swap(&bitmap);
    EXPECT_FALSE(bitmap.isValid());
    EXPECT_TRUE(other.isValid());
    EXPECT_EQ(other.getWidth(), 3);

    Bitmap empty;
    EXPECT_FALSE(empty.allocateBitmap());
    empty.setSize(-1, 5);
    EXPECT_FALSE(empty.allocateBitmap());

    const auto card = Bitmap::getDebugBitmap();
    ASSERT_NE(card, nullptr);
    // Rows 19 and 20 lie on the two sides of the edge between the red and green bands.
    EXPECT_EQ(pixelAt(*card, 5, 19), kRed);
    EXPECT_EQ(pixelAt(*card, 5, 20), kGreen);
    EXPECT_EQ(pixelAt(*card, 63, 63), kBlue);
}

TEST(FileData, ReadsInPiecesUpToTheEnd)
{
    const unsigned char bytes[] = {1, 2, 3, 4, 5};
    FileData data(bytes, 5);
    unsigned char out[8] = {};
    EXPECT_EQ(data.ReadData(out, 2), 2);
    EXPECT_EQ(data.ReadData(out, 8), 3);  // only the rest
    // The second read goes on at the third byte and fills the output from its start.
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(data.ReadData(out, 8), 0);
    data.ReleaseData();
    EXPECT_EQ(data.getSize(), 0);
    EXPECT_EQ(data.ReadData(out, 1), 0);
}

TEST(GifUtils, SignatureTestRestoresThePosition)
{
    // The last entry ends after four characters of the signature, so the check meets the end of
    // the file and still has to go back.
    const std::pair<std::string, bool> cases[] = {
        {"xxGIF89a....", true}, {"xxGIF87a", true},  {"xxGIFVER", true},
        {"xxGIF88a", false},    {"xxPNG...", false}, {"xxGIF8", false},
    };
    for (const auto& [content, expected] : cases) {
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fputs(content.c_str(), file);
        // C requires repositioning between writing to a stream and reading from it. Offset 2 also
        // shows that the check starts at the current position, not at the beginning.
        std::fseek(file, 2, SEEK_SET);
        EXPECT_EQ(GifUtils::isGifFile(file), expected) << content;
        EXPECT_EQ(std::ftell(file), 2) << content;
        std::fclose(file);
    }
    EXPECT_FALSE(GifUtils::isGifFile(nullptr));
}

}  // namespace
}  // namespace giftest
