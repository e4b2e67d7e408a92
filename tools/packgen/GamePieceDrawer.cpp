/*
 * Draws one game piece with cairo, chosen by the entry's label, in a space from (0, 0) to the
 * entry's width and height. drawGamePiece() walks a chain of label tests; plain shapes go through
 * polygon() or an arc and end in fillAndOutline(), while hero and enemy labels also carry values
 * that are parsed out first. Nearly all measures are fractions of the size, so pieces scale with
 * the picture. Later strokes cover earlier ones, so the order of drawing matters. The cairo source
 * and line width are left changed.
 */
#include "tools/packgen/GamePieceDrawer.h"

#include <cmath>
#include <string>

namespace packgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The fill keeps the path so the stroke can reuse it; the stroke then clears it, so the next shape
// starts clean. Half the line width falls outside the path.
void fillAndOutline(cairo_t* cr, const Rgb& colour, double lineWidth)
{
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill_preserve(cr);
    const Rgb edge = colour.darker(0.4);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY)
{
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, x + lookX * r * 0.4, y + lookY * r * 0.4, r * 0.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
}

// A child seen from above-front: head, hair, body, and feet that swap per frame.
void hero(cairo_t* cr, const Rgb& shirt, double w, double h, const std::string& dir, int frame)
{
    // An unknown direction leaves both at 0, so the hero looks straight ahead.
    const double lookX = dir == "left" ? -1 : dir == "right" ? 1 : 0;
    const double lookY = dir == "up" ? -1 : dir == "down" ? 1 : 0;
    // Only odd or even matters: on odd frames the left foot's top is at 0.76 h and the right one's
    // at 0.88 h, on even frames the reverse.
    const double step = frame % 2 ? 0.06 : -0.06;
    cairo_set_source_rgb(cr, 0.25, 0.2, 0.15);
    for (int side : {-1, 1}) {
        cairo_rectangle(cr, w * (0.5 + side * 0.14) - w * 0.07, h * (0.82 + side * step), w * 0.14, h * 0.14);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With y pointing down, pi to 2 pi is the upper half, drawn left to right. It ends at x = 0.8
    // w, where the straight side goes on.
    cairo_arc(cr, w * 0.5, h * 0.68, w * 0.3, kPi, 2 * kPi);
    cairo_line_to(cr, w * 0.8, h * 0.86);
    cairo_line_to(cr, w * 0.2, h * 0.86);
    cairo_close_path(cr);
    fillAndOutline(cr, shirt, w * 0.03);
    cairo_arc(cr, w * 0.5, h * 0.34, w * 0.3, 0, 2 * kPi);
    fillAndOutline(cr, Rgb{1.0, 0.84, 0.68}, w * 0.03);
    // Seen from behind, hair covers the whole head and the face is skipped.
    if (dir == "up") {
        cairo_arc(cr, w * 0.5, h * 0.34, w * 0.3, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
        cairo_fill(cr);
        return;
    }
    // Filling an open arc closes it with a straight line, which gives a cap of hair above the
    // eyes.
    cairo_arc(cr, w * 0.5, h * 0.3, w * 0.3, kPi * 1.05, kPi * 1.95);
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_fill(cr);
    // The whole face shifts with the look: facing left, this eye sits at 0.34 w instead of 0.4 w.
    eye(cr, w * (0.4 + lookX * 0.06), h * 0.36, w * 0.06, lookX, lookY);
    eye(cr, w * (0.6 + lookX * 0.06), h * 0.36, w * 0.06, lookX, lookY);
    cairo_arc(cr, w * (0.5 + lookX * 0.06), h * 0.44, w * 0.08, 0.15 * kPi, 0.85 * kPi);
    cairo_set_source_rgb(cr, 0.7, 0.2, 0.2);
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
}

// A round monster with spikes, big eyes and teeth; the frame wobbles it.
void enemy(cairo_t* cr, const Rgb& skin, double w, double h, int kind, int frame)
{
    // Spike tips reach 1.25 * 0.38 = 0.475 of the smaller side, just short of half the width.
    const double cx = w / 2, cy = h * 0.55, r = std::min(w, h) * 0.38;
    const int spikes = 5 + kind;
    const double wobble = 0.05 * std::sin(frame * 2.1);
    cairo_new_path(cr);
    for (int i = 0; i < spikes * 2; ++i) {
        // Starts at the top and alternates tip and valley: kind 0 has 5 spikes, so 10 points 36
        // degrees apart.
        const double a = -kPi / 2 + i * kPi / spikes + wobble;
        const double rr = i % 2 ? r : r * 1.25;
        // In pictures more than 1.3 times as tall as wide the body is stretched by half; eyes and
        // teeth are not.
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a) * (h > w * 1.3 ? 1.5 : 1.0));
    }
    cairo_close_path(cr);
    fillAndOutline(cr, skin, r * 0.06);
    eye(cr, cx - r * 0.35, cy - r * 0.2, r * 0.25, 0, 1);
    eye(cr, cx + r * 0.35, cy - r * 0.2, r * 0.25, 0, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.3);
    // Seven points from -0.45 r to 0.45 r, alternating between two heights, make the zigzag teeth.
    for (int i = 0; i <= 6; ++i)
        cairo_line_to(cr, cx - r * 0.45 + i * r * 0.15, cy + r * (i % 2 ? 0.5 : 0.3));
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
}

// The path must start empty: the first line_to then only sets the starting point instead of
// joining on to older lines.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, const Rgb& colour, double line)
{
    cairo_new_path(cr);
    for (const auto& [x, y] : points)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    fillAndOutline(cr, colour, line);
}

}  // namespace

bool drawGamePiece(cairo_t* cr, const PictureEntry& entry)
{
    const double w = entry.width, h = entry.height, m = std::min(w, h);
    // Shapes are inset by half the line so the outline stays inside: 100 x 60 gives a line of 3
    // and an inset of 1.5.
    const double line = std::max(1.5, m * 0.05);
    const double in = line / 2;
    const std::string& label = entry.label;
    if (label == "box") {
        polygon(cr, {{in, in}, {w - in, in}, {w - in, h - in}, {in, h - in}}, entry.color, line);
    } else if (label == "circle") {
        cairo_arc(cr, w / 2, h / 2, m / 2 - in, 0, 2 * kPi);
        fillAndOutline(cr, entry.color, line);
    } else if (label == "triangle") {  // right angle at the lower left
        polygon(cr, {{in, in}, {in, h - in}, {w - in, h - in}}, entry.color, line);
    } else if (label == "triangle_up") {
        polygon(cr, {{w / 2, in}, {w - in, h - in}, {in, h - in}}, entry.color, line);
    } else if (label == "triangle_down") {
        polygon(cr, {{in, in}, {w - in, in}, {w / 2, h - in}}, entry.color, line);
    } else if (label == "step") {  // full lower half, raised block over the right quarter
        polygon(cr, {{in, h / 2}, {w * 0.75, h / 2}, {w * 0.75, in}, {w - in, in}, {w - in, h - in}, {in, h - in}},
                entry.color, line);
    } else if (label == "wall") {
        // Unlike the outlined shapes, the wall fills the picture to its edges.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, entry.color.r, entry.color.g, entry.color.b);
        cairo_fill(cr);
        const Rgb mortar = entry.color.lighter(0.6);
        cairo_set_source_rgb(cr, mortar.r, mortar.g, mortar.b);
        cairo_set_line_width(cr, std::max(1.0, h * 0.05));
        for (int row = 0; row < 4; ++row) {
            const double y = h * row / 4;
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
            // Odd rows shift by half a brick: at width 80 the joints are at 0 and 40, then at 20
            // and 60.
            for (double x = (row % 2) * w / 4; x < w; x += w / 2) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + h / 4);
            }
        }
        cairo_stroke(cr);
    } else if (label.rfind("hero_", 0) == 0) {
        // "hero_left_2" has its last underscore at 9, so the direction is the 4 characters from 5,
        // "left", and the frame is 2.
        const std::size_t cut = label.rfind('_');
        hero(cr, entry.color, w, h, label.substr(5, cut - 5), std::atoi(label.c_str() + cut + 1));
    } else if (label.rfind("enemy_", 0) == 0) {
        const std::size_t cut = label.rfind('_');
        // atoi stops at the underscore, so "enemy_3_1" gives kind 3, frame 1.
        enemy(cr, entry.color, w, h, std::atoi(label.c_str() + 6), std::atoi(label.c_str() + cut + 1));
    } else if (label == "exit") {  // an open door with light behind it
        cairo_rectangle(cr, w * 0.15, h * 0.08, w * 0.7, h * 0.9);
        fillAndOutline(cr, Rgb{1.0, 0.95, 0.6}, line);
        // The door leaf hangs on the frame's left edge; its free edge is shorter, so it seems to
        // swing open.
        polygon(cr, {{w * 0.15, h * 0.08}, {w * 0.45, h * 0.18}, {w * 0.45, h * 0.92}, {w * 0.15, h * 0.98}},
                entry.color, line);
        cairo_arc(cr, w * 0.38, h * 0.55, m * 0.04, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.9, 0.8, 0.2);
        cairo_fill(cr);
    } else if (label == "turn") {  // a round sign with a bent arrow
        cairo_arc(cr, w / 2, h / 2, m / 2 - in, 0, 2 * kPi);
        fillAndOutline(cr, entry.color, line);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, m * 0.1);
        cairo_arc(cr, w / 2, h / 2, m * 0.25, kPi * 0.8, kPi * 2.0);
        cairo_stroke(cr);
        // The arrowhead is centred on the arc's end, at w / 2 + 0.25 m, and points down.
        polygon(cr, {{w / 2 + m * 0.15, h / 2}, {w / 2 + m * 0.35, h / 2}, {w / 2 + m * 0.25, h / 2 + m * 0.15}},
                Rgb{1, 1, 1}, 1);
    } else if (label == "line") {
        cairo_rectangle(cr, 0, h * 0.3, w, h * 0.4);
        cairo_set_source_rgba(cr, entry.color.r, entry.color.g, entry.color.b, 0.85);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Dashes 0.7 h long start every 1.5 h; the height must be above 0 for x to advance.
        for (double x = 0; x < w; x += h * 1.5) {
            cairo_rectangle(cr, x, h * 0.42, h * 0.7, h * 0.16);
            cairo_fill(cr);
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace packgen
