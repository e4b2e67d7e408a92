/*
 * Paints one game piece per call with cairo, its measures taken from the box it must fill. paint()
 * first asks isKnown(), then picks a branch by the label; most outlined shapes go through
 * polygon() or straight to fillAndOutline(), and monsters through enemy(). Cairo's current path is
 * the state the helpers share: each fill or stroke that ends a shape also clears the path, so the
 * next arc starts without a line from the last one.
 */
#include "tools/packgen/GamePiecePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/packgen/CairoShapes.h"

namespace packgen {

namespace {

// Needs the shape as the current path. The fill keeps that path so that the stroke can follow the
// same edge in a darker shade; the stroke then clears it.
void fillAndOutline(cairo_t* cr, const Rgb& colour, double lineWidth)
{
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill_preserve(cr);
    const Rgb edge = colour.darker(0.4);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// `lookX` and `lookY` shift the pupil by up to 0.4 of the radius for values from -1 to 1. The
// pupil's radius is 0.5 of the eye's, so a look along one axis reaches 0.9 and stays inside the
// white.
void eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY)
{
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, x + lookX * r * 0.4, y + lookY * r * 0.4, r * 0.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
}

// A round monster with spikes, big eyes and teeth; the frame wobbles it.
void enemy(cairo_t* cr, const Rgb& skin, double w, double h, int kind, int frame)
{
    const double cx = w / 2, cy = h * 0.55, r = std::min(w, h) * 0.38;
    // Each kind has its own number of spikes: kind 0 has 5, drawn as 10 points 36 degrees apart,
    // starting at the top.
    const int spikes = 5 + kind;
    // Turns the spikes by at most 0.05 radians: frame 0 not at all, frame 1 by about 0.043. The
    // face stays still.
    const double wobble = 0.05 * std::sin(frame * 2.1);
    cairo_new_path(cr);
    for (int i = 0; i < spikes * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / spikes + wobble;
        // Even points are the spike tips, odd ones the valleys between them.
        const double rr = i % 2 ? r : r * 1.25;
        // In a box more than 1.3 times as tall as wide the body is stretched to 1.5 times its
        // height, as the radius comes from the width there. The eyes and mouth are not stretched.
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a) * (h > w * 1.3 ? 1.5 : 1.0));
    }
    cairo_close_path(cr);
    fillAndOutline(cr, skin, r * 0.06);
    eye(cr, cx - r * 0.35, cy - r * 0.2, r * 0.25, 0, 1);
    eye(cr, cx + r * 0.35, cy - r * 0.2, r * 0.25, 0, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.3);
    // Seven points, 0.15 r apart, run from -0.45 r to +0.45 r and alternate between two heights,
    // which gives the zigzag of teeth.
    for (int i = 0; i <= 6; ++i)
        cairo_line_to(cr, cx - r * 0.45 + i * r * 0.15, cy + r * (i % 2 ? 0.5 : 0.3));
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, const Rgb& colour, double line)
{
    polygonPath(cr, points);
    fillAndOutline(cr, colour, line);
}

}  // namespace

// Must list just the kinds that paint() has a branch for: a kind added here alone would be drawn
// as the target line, paint()'s last branch.
bool GamePiecePainter::isKnown(const std::string& kind)
{
    int enemyKind = 0, frame = 0;
    return kind == "box" || kind == "circle" || kind == "triangle" || kind == "triangle-up" ||
           kind == "triangle-down" || kind == "step" || kind == "exit" || kind == "turn" || kind == "line" ||
           std::sscanf(kind.c_str(), "enemy-%d-%d", &enemyKind, &frame) == 2;
}

bool GamePiecePainter::paint(cairo_t* cr, const std::string& label, const Rgb& colour, double w, double h)
{
    if (!isKnown(label))
        return false;
    const double m = std::min(w, h);
    const double line = std::max(1.5, m * 0.05);
    // A stroke lies half on each side of its path, so the shapes are drawn in by half the line to
    // keep the outline inside the box. With a shorter side of 100 the line is 5 and the inset 2.5;
    // with 20 the line is held at 1.5 and the inset is 0.75.
    const double in = line / 2;
    int enemyKind = 0, frame = 0;
    if (label == "box") {
        polygon(cr, {{in, in}, {w - in, in}, {w - in, h - in}, {in, h - in}}, colour, line);
    } else if (label == "circle") {
        cairo_arc(cr, w / 2, h / 2, m / 2 - in, 0, 2 * kPi);
        fillAndOutline(cr, colour, line);
    } else if (label == "triangle") {
        polygon(cr, {{in, in}, {in, h - in}, {w - in, h - in}}, colour, line);
    } else if (label == "triangle-up") {
        polygon(cr, {{w / 2, in}, {w - in, h - in}, {in, h - in}}, colour, line);
    } else if (label == "triangle-down") {
        polygon(cr, {{in, in}, {w - in, in}, {w / 2, h - in}}, colour, line);
    } else if (label == "step") {
        // A low tread at half height, with the last quarter of the width rising to the top.
        polygon(cr, {{in, h / 2}, {w * 0.75, h / 2}, {w * 0.75, in}, {w - in, in}, {w - in, h - in}, {in, h - in}},
                colour, line);
    } else if (std::sscanf(label.c_str(), "enemy-%d-%d", &enemyKind, &frame) == 2) {
        enemy(cr, colour, w, h, enemyKind, frame);
    } else if (label == "exit") {  // an open door with light behind it
        cairo_rectangle(cr, w * 0.15, h * 0.08, w * 0.7, h * 0.9);
        fillAndOutline(cr, Rgb{1.0, 0.95, 0.6}, line);
        // The door leaf hangs on the left edge; its free side is shorter, which makes it look
        // swung open.
        polygon(cr, {{w * 0.15, h * 0.08}, {w * 0.45, h * 0.18}, {w * 0.45, h * 0.92}, {w * 0.15, h * 0.98}}, colour,
                line);
        cairo_arc(cr, w * 0.38, h * 0.55, m * 0.04, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.9, 0.8, 0.2);
        cairo_fill(cr);
    } else if (label == "turn") {  // a round sign with a bent arrow
        cairo_arc(cr, w / 2, h / 2, m / 2 - in, 0, 2 * kPi);
        fillAndOutline(cr, colour, line);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, m * 0.1);
        // Cairo's angles run clockwise on the screen, so this goes from the lower left over the
        // top to the right, ending at (w/2 + 0.25 m, h/2). The arrowhead below has the middle of
        // its base there and points down.
        cairo_arc(cr, w / 2, h / 2, m * 0.25, kPi * 0.8, kPi * 2.0);
        cairo_stroke(cr);
        polygon(cr, {{w / 2 + m * 0.15, h / 2}, {w / 2 + m * 0.35, h / 2}, {w / 2 + m * 0.25, h / 2 + m * 0.15}},
                Rgb{1, 1, 1}, 1);
    } else {  // the target line: a dashed band across
        cairo_rectangle(cr, 0, h * 0.3, w, h * 0.4);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.85);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The dashes are measured by the height: with w 90 and h 20 they start at 0, 30 and 60 and
        // are 14 long.
        for (double x = 0; x < w; x += h * 1.5) {
            cairo_rectangle(cr, x, h * 0.42, h * 0.7, h * 0.16);
            cairo_fill(cr);
        }
    }
    return true;
}

}  // namespace packgen
