/*
 * Measures how readable a label is from the pixels really drawn around it. screenshotImage() saves
 * and decodes a frame; labelContrast() then maps the label's box into the image, collects the
 * luminance of a ring around it and compares the median with the label's text colour. Both public
 * ratios go through the same luminance formula, so their results can be compared directly.
 */
#include "tests/support/LabelContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/render/TextureCache.h"

namespace testsupport {

namespace {

// Turns an sRGB byte into linear light from 0 to 1. Values up to 10 take the straight branch (10 /
// 255 is about 0.039), and 11 and above take the power curve.
double channel(std::uint8_t value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance.
double luminance(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// The order of the arguments doesn't matter. The added 0.05 keeps the divisor above zero: white on
// black gives 1.05 / 0.05 = 21, and equal luminances give 1.
double ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

platform::Image screenshotImage(const Harness& app, const std::string& name)
{
    platform::Image shot;
    const std::string path = app.writableDir() + name;
    if (!app.screenshot(path))
        return shot;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    platform::ImageCodec* codec = platform::ImageCodec::get();
    // A failed decode may have filled part of the image, so it is replaced by an empty one.
    if (!codec || !codec->decode(bytes, shot))
        shot = platform::Image();
    return shot;
}

double contrastRatio(const platform::Color4B& a, const platform::Color4B& b)
{
    return ratio(luminance(a.r, a.g, a.b), luminance(b.r, b.g, b.b));
}

double labelContrast(const platform::Image& shot, const platform::Label* label)
{
    const platform::Rect box = label->getBoundingBox();
    const platform::Node* parent = label->getParent();
    const auto world = [parent](const platform::Vec2& p) { return parent ? parent->convertToWorldSpace(p) : p; };
    const platform::Vec2 low = world(box.origin), high = world(platform::Vec2(box.getMaxX(), box.getMaxY()));
    // Window y grows upwards, the shot's rows downwards.
    const int left = int(std::floor(low.x)), right = int(std::ceil(high.x));
    // In a shot 800 rows high, a label from y 700 to 740 covers rows 60 to 100.
    const int top = int(std::floor(shot.height - high.y)), bottom = int(std::ceil(shot.height - low.y));
    // The gap keeps soft glyph edges at the box's border out of the ground. With the left edge at
    // 100, columns 94 to 98 are sampled and 99 onwards is skipped along with the box.
    constexpr int kGap = 2, kRing = 4;
    std::vector<double> ground;
    for (int y = top - kGap - kRing; y <= bottom + kGap + kRing; ++y) {
        for (int x = left - kGap - kRing; x <= right + kGap + kRing; ++x) {
            const bool inside = x > left - kGap && x < right + kGap && y > top - kGap && y < bottom + kGap;
            if (inside || x < 0 || y < 0 || x >= shot.width || y >= shot.height)
                continue;
            const std::uint8_t* p = &shot.rgba[(std::size_t(y) * shot.width + x) * 4];
            ground.push_back(luminance(p[0], p[1], p[2]));
        }
    }
    if (ground.empty())
        return 0.0;
    // Only the middle element has to be in place, so a full sort isn't needed. The median keeps a
    // few odd pixels, such as a nearby border, from shifting the result. For an even count it is
    // the upper of the two middle values.
    std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
    const platform::Color4B text = label->getTextColor();
    return ratio(ground[ground.size() / 2], luminance(text.r, text.g, text.b));
}

}  // namespace testsupport
