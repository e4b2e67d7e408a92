#pragma once
// What the look tests read off the screen: the harness's last frame
// decoded, pixels and their luminance by window point (origin bottom-left),
// nodes' rectangles in the window, the pixels two shots draw differently,
// and a search for bare (black) window.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

#include "platform/base/Types.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "tests/support/Harness.h"
#include "tests/support/LabelContrast.h"

namespace testsupport {

struct ScreenPixels {
    platform::Image image;

    // The pixel at window point (x, y); transparent black outside the shot.
    platform::Color4B at(int x, int y) const
    {
        const int row = image.height - 1 - y;
        if (x < 0 || row < 0 || x >= image.width || row >= image.height)
            return platform::Color4B{0, 0, 0, 0};
        const std::size_t i = (std::size_t(row) * std::size_t(image.width) + std::size_t(x)) * 4;
        return platform::Color4B{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
    }
    double luminanceAt(int x, int y) const { return luminance(at(x, y)); }
    static double luminance(const platform::Color4B& c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }
    // Whether the window shows nothing drawn (the clear colour) anywhere in a
    // square of `side` pixels; the first such square's lower-left corner goes to `where`.
    bool hasBareSquare(int side, platform::Vec2& where) const
    {
        for (int y = 0; y + side <= image.height; y += side / 2) {
            for (int x = 0; x + side <= image.width; x += side / 2) {
                bool bare = true;
                for (int dy = 0; dy < side && bare; ++dy)
                    for (int dx = 0; dx < side && bare; ++dx) {
                        const platform::Color4B c = at(x + dx, y + dy);
                        bare = c.r == 0 && c.g == 0 && c.b == 0;
                    }
                if (bare) {
                    where = platform::Vec2(float(x), float(y));
                    return true;
                }
            }
        }
        return false;
    }
};

// Draws the running scene once more and decodes the frame; fails the test
// (and returns an empty image) when that is not possible.
inline ScreenPixels shootScreen(Harness& app)
{
    app.frames(1);
    ScreenPixels shot{screenshotImage(app, "screen.png")};
    EXPECT_FALSE(shot.image.empty()) << "no screenshot";
    return shot;
}

// The node's bounding box in window coordinates.
inline platform::Rect windowRect(const platform::Node* node)
{
    const platform::Rect box = node->getBoundingBox();
    const platform::Node* parent = node->getParent();
    if (!parent)
        return box;
    const platform::Vec2 low = parent->convertToWorldSpace(box.origin);
    const platform::Vec2 high = parent->convertToWorldSpace(platform::Vec2(box.getMaxX(), box.getMaxY()));
    return platform::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Which pixels two shots of the same window draw differently, row by row
// from the bottom (index y * width + x).
inline std::vector<bool> changedPixels(const ScreenPixels& a, const ScreenPixels& b)
{
    const int w = a.image.width, h = a.image.height;
    std::vector<bool> mask(std::size_t(w) * std::size_t(h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const platform::Color4B p = a.at(x, y), q = b.at(x, y);
            mask[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
    return mask;
}

// Whether every pixel within `margin` of window point (x, y) lies in the
// shot and is set in `mask` (one of changedPixels).
inline bool setAround(const std::vector<bool>& mask, int width, int height, int x, int y, int margin)
{
    for (int dy = -margin; dy <= margin; ++dy)
        for (int dx = -margin; dx <= margin; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= width || py >= height ||
                !mask[std::size_t(py) * std::size_t(width) + std::size_t(px)])
                return false;
        }
    return true;
}

inline bool overlap(const platform::Rect& a, const platform::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

}  // namespace testsupport
