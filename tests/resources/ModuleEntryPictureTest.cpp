// The module chooser's entries show their module's thing: each generated
// entry picture holds, over a large share of its area, the colours of the
// Twemoji picture its manifest line names (a plain panel with the title
// written on it holds none of them).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/TextureCache.h"
#include "tests/support/Harness.h"
#include "tools/packgen/Manifest.h"

namespace {

struct Colour {
    int r, g, b;
};

int distance(const Colour& a, const Colour& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Colour fromRgb(const packgen::Rgb& c)
{
    return {int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5)};
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fill colours an SVG names ("#rgb" or "#rrggbb").
std::vector<Colour> fillColours(const std::string& svg)
{
    std::vector<Colour> colours;
    const std::regex fill("fill=\"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), fill), end; it != end; ++it) {
        std::string hex = (*it)[1];
        if (hex.size() == 3)
            hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        const long value = std::strtol(hex.c_str(), nullptr, 16);
        colours.push_back({int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff)});
    }
    return colours;
}

// The share of opaque pixels of `image` within a few steps of one of `colours`.
double shareOf(const platform::Image& image, const std::vector<Colour>& colours)
{
    std::size_t matching = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] != 255)
            continue;
        const Colour pixel{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
        for (const Colour& c : colours) {
            if (distance(pixel, c) <= 4) {
                ++matching;
                break;
            }
        }
    }
    return double(matching) / (double(image.width) * image.height);
}

}  // namespace

TEST(ModuleEntryPictures, EachEntryShowsItsModulesThingLarge)
{
    // The harness installs the app's picture decoder.
    testsupport::Harness harness;
    packgen::PackPlan plan;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        packgen::Manifest::load(std::string(QUMFEN_SOURCE_DIR) + "/resources/manifest/shell.manifest", plan, errors));
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "gatebg_" + std::to_string(n) + ".png";
        SCOPED_TRACE(name);
        const auto entry = std::find_if(plan.pictures.begin(), plan.pictures.end(),
                                        [&](const packgen::PictureEntry& p) { return p.name == name; });
        ASSERT_NE(entry, plan.pictures.end());
        EXPECT_FALSE(entry->label.empty()) << "the chooser shows the title only on the entry";
        const std::string twemoji = "twemoji:";
        ASSERT_EQ(entry->picture.rfind(twemoji, 0), 0u) << entry->picture;

        // The picture's own colours, less those of the panel, its rim, the
        // disc under the thing and the title, which any panel holds.
        const Colour grounds[] = {fromRgb(entry->color),
                                  fromRgb(entry->color.lighter(0.35)),
                                  fromRgb(entry->color.lighter(0.82)),
                                  fromRgb(entry->color.darker(0.75)),
                                  {255, 255, 255}};
        std::vector<Colour> own;
        for (const Colour& c : fillColours(
                 readFile(std::string(QUMFEN_TWEMOJI_DIR) + "/" + entry->picture.substr(twemoji.size()) + ".svg"))) {
            if (std::none_of(std::begin(grounds), std::end(grounds),
                             [&](const Colour& g) { return distance(c, g) <= 12; }))
                own.push_back(c);
        }
        ASSERT_FALSE(own.empty()) << entry->picture << " has no colour of its own on this panel";

        platform::Image image;
        ASSERT_TRUE(platform::ImageCodec::get()->decode(
            [&] {
                const std::string bytes = readFile(harness.resourceDir() + "/" + name);
                return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
            }(),
            image));
        EXPECT_EQ(image.width, 400);
        EXPECT_EQ(image.height, 600);
        EXPECT_GT(shareOf(image, own), 0.05) << entry->picture;
    }
}
