#pragma once
// The things of the physics games that ThingPainter hands over: shapes
// ("box", "circle", "triangle" with its right angle at the lower left,
// "triangle-up", "triangle-down", "step"), the maze-escape enemies
// ("enemy-<kind>-<frame>"), the exit ("exit"), the turn mark ("turn") and
// the target line ("line"). Each fills the box (0, 0, w, h).

#include <string>

#include <cairo.h>

#include "tools/packgen/Rgb.h"

namespace packgen {

class GamePiecePainter {
public:
    GamePiecePainter() = delete;

    // True for a kind that paint() knows.
    static bool isKnown(const std::string& kind);
    // Paints `kind` in `colour`; false, painting nothing, for an unknown kind.
    static bool paint(cairo_t* cr, const std::string& kind, const Rgb& colour, double w, double h);
};

}  // namespace packgen
