#pragma once
// A temporary writable and resource folder with the test services installed,
// plus reading of canvas pixels.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gif/Bitmap.h"
#include "tests/gif/GifWriter.h"
#include "tests/support/ServicesFixture.h"

namespace giftest {

class GifTest : public testsupport::ServicesFixture {
protected:
    std::string path(const std::string& name) const { return m_dir.file(name); }
    // Writes the fixture under `name` and returns its full path.
    std::string write(const std::string& name, const TestGif& gif)
    {
        EXPECT_TRUE(writeGif(path(name), gif)) << name;
        return path(name);
    }
};

inline Rgba pixelAt(const Bitmap& bitmap, int x, int y)
{
    std::uint8_t bytes[4];
    std::memcpy(bytes, bitmap.getAddr(x, y), sizeof(bytes));
    return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace giftest

inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

namespace giftest {

const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kClear{0, 0, 0, 0};

}  // namespace giftest
