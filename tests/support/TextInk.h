#pragma once
// Where a rasterized text has ink: the pixels whose alpha passes a threshold.

#include <algorithm>
#include <cstddef>

#include "platform/render/Texture.h"

struct Ink {
    int pixels = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;  // image rows, top-down
};

// The ink of the columns [fromX, toX) of `image` (all of them by default).
inline Ink inkOf(const platform::Image& image, int fromX = 0, int toX = 1 << 30)
{
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = std::max(0, fromX); x < std::min(image.width, toX); ++x)
            if (image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 + 3] > 64) {
                ++ink.pixels;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

// How many inked pixels are coloured: their red, green and blue differ.
inline int colouredPixels(const platform::Image& image)
{
    int count = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const std::uint8_t* px = &image.rgba[i];
        if (px[3] > 64 && (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]})) > 40)
            ++count;
    }
    return count;
}
