// The parental check pad's "wrong" mark shows: the generated picture holds a
// cross of the mark's colour on its disc (a text the font lacked would leave
// an empty box, or nothing).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/TextureCache.h"
#include "tests/support/Harness.h"

namespace {

const std::string kPack = QUMFEN_RESOURCE_DIR;

bool isMark(const platform::Image& image, double x, double y)
{
    const std::uint8_t* p = &image.rgba[(std::size_t(std::lround(y)) * image.width + std::lround(x)) * 4];
    return p[3] > 200 && p[0] > 220 && p[1] > 220 && p[2] > 220;
}

TEST(ParentalPadPictures, TheWrongMarkIsACross)
{
    testsupport::Harness harness;  // installs the app's picture decoder
    std::ifstream in(kPack + "/validate_wrong.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    platform::Image image;
    ASSERT_TRUE(platform::ImageCodec::get()->decode(bytes, image));
    const double cx = image.width / 2.0, cy = image.height / 2.0, side = std::min(image.width, image.height);
    // Ink along both diagonals near the centre...
    for (double d = 0; d <= side * 0.1; d += side * 0.02) {
        for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}}) {
            EXPECT_TRUE(isMark(image, cx + dx * d, cy + dy * d)) << "diagonal at " << dx * d << "," << dy * d;
        }
    }
    // ...and none straight across or up from it, nor past the arms' ends.
    for (const auto& [x, y] :
         {std::pair{cx + side * 0.12, cy}, std::pair{cx - side * 0.12, cy}, std::pair{cx, cy + side * 0.12},
          std::pair{cx, cy - side * 0.12}, std::pair{cx + side * 0.28, cy + side * 0.28},
          std::pair{cx - side * 0.28, cy - side * 0.28}}) {
        EXPECT_FALSE(isMark(image, x, y)) << x << "," << y;
    }
}

}  // namespace
