#pragma once
// Draws the pictures of things in the games with cairo: heroes, homes,
// walls, floors, arrows, the pointing hand, and the star platform game's
// stone, spikes, lava, stars and enemies. Each kind is a name such as
// "hero-left-2", "home", "wall", "floor", "arrow-up", "hand", "stone",
// "spikes", "lava", "star-3", "enemy-blob-left-2" or "enemy-bug-right-1".

#include <string>

#include <cairo.h>

#include "tools/packgen/Rgb.h"

namespace packgen {

class ThingPainter {
public:
    ThingPainter() = delete;

    // True for a kind that paint() knows.
    static bool isKnown(const std::string& kind);
    // Paints `kind` in `colour` into the box (x, y, w, h) of `cr`; an unknown
    // kind paints nothing and returns false.
    static bool paint(cairo_t* cr, const std::string& kind, const Rgb& colour, double x, double y, double w, double h);
};

}  // namespace packgen
