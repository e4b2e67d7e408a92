#pragma once
// Draws the things of the arcade games (shapes, walls, the hero, enemies,
// exits, turn marks) so that each picture shows its thing.

#include <cairo.h>

#include "tools/packgen/PackPlan.h"

namespace packgen {

// Draws the piece the entry's label names (box, circle, triangle,
// triangle_down, step, wall, hero_<dir>_<frame>, enemy_<kind>_<frame>, exit,
// turn, line) over the whole picture; false for an unknown label.
bool drawGamePiece(cairo_t* cr, const PictureEntry& entry);

}  // namespace packgen
