/*
 * Writes small pictures as PNG, reads the files back and decodes them, to check that pixels
 * survive and that failures leave nothing behind. Writing takes a path in the harness's folder
 * while decoding takes bytes, and readAll() links the two. Two parameter tables cover the failing
 * side: images or paths that cannot be written, and bytes that cannot be decoded.
 */
#include "platform/sdl/SdlImageCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "tests/support/Harness.h"

using platform::Image;
using platform::sdl::SdlImageCodec;

namespace {

// A file that cannot be opened gives an empty vector instead of an error, because the stream
// iterator is at its end at once.
std::vector<std::uint8_t> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 3 x 2 pixels with every kind of alpha, colour under transparent pixels included.
Image sample()
{
    Image image;
    image.width = 3;
    image.height = 2;
    // 3 * 2 * 4 = 24 bytes. Colour under low alpha shows up premultiplying: 10, 20, 30 at alpha 1
    // would round to 0 and could not be restored. The rows differ, so swapped rows are noticed
    // too.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 1, 200, 100, 50, 254, 0, 0, 0, 0};
    return image;
}

class SdlImageCodecTest : public testing::Test {
protected:
    testsupport::Harness harness;
    SdlImageCodec codec;
};

TEST_F(SdlImageCodecTest, PngRoundTripKeepsEveryChannelAndRowOrder)
{
    const std::string path = harness.writableDir() + "sample.png";
    ASSERT_TRUE(codec.writePng(sample(), path));
    Image decoded;
    ASSERT_TRUE(codec.decode(readAll(path), decoded));
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.rgba, sample().rgba);
}

TEST_F(SdlImageCodecTest, WritingReplacesAnOldFileAndLeavesNoTemporary)
{
    const std::string path = harness.writableDir() + "replaced.png";
    // The unnamed stream closes at the end of the statement, so the old content is written before
    // writePng() starts. It is no image, so a successful decode shows that it was replaced.
    std::ofstream(path) << "old";
    ASSERT_TRUE(codec.writePng(sample(), path));
    Image decoded;
    EXPECT_TRUE(codec.decode(readAll(path), decoded));
    for (const auto& entry : std::filesystem::directory_iterator(harness.writableDir()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

struct WriteFailure {
    const char* name;
    Image image;
    std::string relativePath;
};

class SdlImageCodecWriteFailure : public SdlImageCodecTest, public testing::WithParamInterface<WriteFailure> {};

TEST_P(SdlImageCodecWriteFailure, ReturnsFalseAndLeavesNothing)
{
    const std::string path = harness.writableDir() + GetParam().relativePath;
    EXPECT_FALSE(codec.writePng(GetParam().image, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    // A failed write must not leave a partial file under the temporary name either.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// Leaves 23 bytes where 3 x 2 pixels need 24.
Image mismatched()
{
    Image image = sample();
    image.rgba.pop_back();
    return image;
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlImageCodecWriteFailure,
                         testing::Values(WriteFailure{"missingFolder", sample(), "none/x.png"},
                                         WriteFailure{"emptyImage", Image(), "empty.png"},
                                         WriteFailure{"shortBuffer", mismatched(), "short.png"}),
                         [](const testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

// gtest builds the parameter table before any fixture exists, so there is no folder to write to
// yet. Each case is therefore a function, and the test passes its own harness's folder in.
struct BadBytes {
    const char* name;
    // Made when the test runs (some cases write a file first).
    std::function<std::vector<std::uint8_t>(const std::string& folder)> bytes;
};

class SdlImageCodecBadInput : public SdlImageCodecTest, public testing::WithParamInterface<BadBytes> {};

TEST_P(SdlImageCodecBadInput, DecodesToNothing)
{
    Image out;
    // A leftover value from earlier use: after a failed decode the image must still count as
    // empty.
    out.width = 5;
    EXPECT_FALSE(codec.decode(GetParam().bytes(harness.writableDir()), out));
    EXPECT_TRUE(out.empty());
}

std::vector<std::uint8_t> truncatedPng(const std::string& folder)
{
    const std::string path = folder + "t.png";
    Image big;
    big.width = 64;
    big.height = 64;
    // The casts keep the low eight bits: pixel 300 gets red 300 - 256 = 44 and green 2100 - 8 *
    // 256 = 52.
    for (int i = 0; i < 64 * 64; ++i)
        big.rgba.insert(big.rgba.end(), {std::uint8_t(i), std::uint8_t(i * 7), 3, 255});
    SdlImageCodec().writePng(big, path);
    std::vector<std::uint8_t> bytes = readAll(path);
    // The first half keeps the PNG signature but loses the end of the file, so the decoder has to
    // notice missing data rather than an unknown format.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlImageCodecBadInput,
                         testing::Values(BadBytes{"empty",
                                                  [](const std::string&) { return std::vector<std::uint8_t>(); }},
                                         BadBytes{"text",
                                                  [](const std::string&) {
                                                      return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'};
                                                  }},
                                         BadBytes{"pngSignatureOnly",
                                                  [](const std::string&) {
                                                      return std::vector<std::uint8_t>{0x89, 'P',  'N',  'G',
                                                                                       0x0D, 0x0A, 0x1A, 0x0A};
                                                  }},
                                         BadBytes{"truncatedPng", truncatedPng}),
                         [](const testing::TestParamInfo<BadBytes>& info) { return std::string(info.param.name); });

}  // namespace
