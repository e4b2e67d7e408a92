#pragma once
// The few cairo drawing helpers the picture drawers share.

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "tools/packgen/Rgb.h"

namespace packgen {

constexpr double kPi = 3.14159265358979323846;

// Sets the source colour.
void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);
// Adds a rectangle with corners rounded by r (capped at half the sides) as a new sub-path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Adds an ellipse centred on (cx, cy) as a new sub-path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Starts a new path: the closed polygon through `points` in order.
void polygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

}  // namespace packgen
