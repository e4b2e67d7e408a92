#pragma once
// Draws one picture of the pack with cairo (card pictures of things from
// Twemoji SVGs through librsvg, or our own drawings) and writes it as PNG
// (as JPEG for a name ending in ".jpg").

#include <string>

#include "tools/packgen/PackPlan.h"

namespace packgen {

class PictureDrawer {
public:
    // Draws `entry` in its style and writes it to `path` atomically; false,
    // with `error` saying why and nothing written, when the surface cannot be
    // made, a card's picture cannot be drawn, a text has a character its font
    // lacks (named with the text and the font) or the file cannot be written.
    static bool draw(const PictureEntry& entry, const std::string& path, std::string& error);
};

}  // namespace packgen
