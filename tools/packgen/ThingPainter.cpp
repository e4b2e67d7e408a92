/*
 * Paints one named picture into a box of a cairo context, built from filled and stroked vector
 * shapes. paint() asks isKnown() first, then clips to the box, moves the origin to its corner and
 * offers the name to GamePiecePainter; if that paints nothing, a chain of name tests picks one
 * helper here. The helpers therefore draw from (0, 0) in fractions of the box and share only the
 * context and its current path. The split functions read direction and frame from a name for both
 * isKnown() and paint(), so the two agree on those names.
 */
#include "tools/packgen/ThingPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/packgen/CairoShapes.h"
#include "tools/packgen/GamePiecePainter.h"

namespace packgen {

namespace {

// Uses the current path up: cairo_fill() clears it, so a shape that is both filled and outlined
// needs cairo_fill_preserve() first, as in hand() and star().
void fill(cairo_t* cr, const Rgb& c, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill(cr);
}

// Strokes the current path and clears it. The width is in the units of the current transform, so
// callers derive it from the box size.
void outline(cairo_t* cr, const Rgb& c, double width)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The new path matters: cairo_arc() would otherwise draw a line from a leftover current point to
// the start of the arc.
void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void box(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

// Degrees a picture drawn pointing right is turned to face `direction`.
double turnFor(const std::string& direction)
{
    // The angles are radians for cairo_rotate(). With y growing downwards a positive angle turns
    // clockwise, so "up" is -kPi / 2.
    if (direction == "left")
        return kPi;
    if (direction == "up")
        return -kPi / 2;
    if (direction == "down")
        return kPi / 2;
    return 0.0;
}

// A child seen from the front (down), the back (up) or the side, with the
// legs apart on frame 2 so that two frames make a walk.
void hero(cairo_t* cr, const std::string& direction, int frame, const Rgb& shirt, double s)
{
    const Rgb skin{1.0, 0.85, 0.68}, hair{0.36, 0.22, 0.12}, trousers{0.2, 0.3, 0.6}, dark{0.15, 0.15, 0.2};
    // On frame 2 the legs move outwards, the left one from 0.36 to 0.29 of s and the right one
    // from 0.53 to 0.60, while the arms move inwards by the same 0.07.
    const double stride = frame == 2 ? 0.07 : 0.0;
    // Legs.
    box(cr, s * (0.36 - stride), s * 0.68, s * 0.11, s * 0.24);
    fill(cr, trousers);
    box(cr, s * (0.53 + stride), s * 0.68, s * 0.11, s * 0.24);
    fill(cr, trousers);
    // Body and arms.
    polygonPath(cr, {{s * 0.3, s * 0.72}, {s * 0.34, s * 0.46}, {s * 0.66, s * 0.46}, {s * 0.7, s * 0.72}});
    fill(cr, shirt);
    // The arms come after the body because on frame 2 they swing in over its edge; the darker
    // shirt colour keeps them visible there.
    box(cr, s * (0.22 + stride), s * 0.48, s * 0.09, s * 0.2);
    fill(cr, shirt.darker(0.15));
    box(cr, s * (0.69 - stride), s * 0.48, s * 0.09, s * 0.2);
    fill(cr, shirt.darker(0.15));
    // Head.
    circle(cr, s * 0.5, s * 0.3, s * 0.19);
    fill(cr, skin);
    // Angles from kPi to 2 * kPi run over the top of the circle, since y grows downwards; the fill
    // closes the half circle along its diameter.
    cairo_new_path(cr);
    cairo_arc(cr, s * 0.5, s * 0.29, s * 0.2, kPi, 2 * kPi);
    fill(cr, hair);
    // From the back, hair covers the face and the function ends before the eyes and mouth.
    if (direction == "up") {
        circle(cr, s * 0.5, s * 0.3, s * 0.18);
        fill(cr, hair);
        return;
    }
    // Shifts the face to the side looked at: for "right" the single eye sits at 0.5 + 0.06 * 1.6 =
    // 0.596 of s and the mouth is centred at 0.56.
    const double look = direction == "left" ? -0.06 : (direction == "right" ? 0.06 : 0.0);
    if (direction == "down") {
        circle(cr, s * 0.43, s * 0.32, s * 0.025);
        fill(cr, dark);
        circle(cr, s * 0.57, s * 0.32, s * 0.025);
        fill(cr, dark);
    } else {
        circle(cr, s * (0.5 + look * 1.6), s * 0.32, s * 0.027);
        fill(cr, dark);
    }
    cairo_new_path(cr);
    cairo_arc(cr, s * (0.5 + look), s * 0.37, s * 0.06, 0.15 * kPi, 0.85 * kPi);
    outline(cr, Rgb{0.75, 0.25, 0.25}, s * 0.025);
}

// A house with a red roof, a door and a window.
void home(cairo_t* cr, const Rgb& wall, double s)
{
    // Painted back to front: the walls cover the lowest 0.02 of the roof, then the door and
    // windows go over the walls.
    polygonPath(cr, {{s * 0.08, s * 0.48}, {s * 0.5, s * 0.1}, {s * 0.92, s * 0.48}});
    fill(cr, Rgb{0.85, 0.2, 0.17});
    box(cr, s * 0.18, s * 0.46, s * 0.64, s * 0.46);
    fill(cr, wall);
    box(cr, s * 0.42, s * 0.62, s * 0.17, s * 0.3);
    fill(cr, Rgb{0.55, 0.33, 0.16});
    box(cr, s * 0.24, s * 0.54, s * 0.13, s * 0.13);
    fill(cr, Rgb{0.6, 0.85, 1.0});
    box(cr, s * 0.64, s * 0.54, s * 0.13, s * 0.13);
    fill(cr, Rgb{0.6, 0.85, 1.0});
    // The chimney ends at 0.34 of s, just below the roof's slope at its right edge (about 0.335),
    // so no gap shows under it.
    box(cr, s * 0.66, s * 0.16, s * 0.1, s * 0.18);
    fill(cr, Rgb{0.5, 0.2, 0.15});
}

// Bricks in staggered rows with mortar between them.
void wall(cairo_t* cr, const Rgb& brick, double w, double h)
{
    // The mortar is this one background fill; each brick is smaller than its cell by `gap` and
    // leaves it showing.
    box(cr, 0, 0, w, h);
    fill(cr, Rgb{0.82, 0.8, 0.76});
    const int rows = 4;
    const double bh = h / rows, gap = std::max(1.0, h * 0.04);
    for (int r = 0; r < rows; ++r) {
        // Odd rows start a quarter of the width to the left, so their bricks begin at -w/4, w/4
        // and 3w/4. The clip in paint() cuts the outer two in half, and the halves meet when wall
        // tiles stand side by side.
        const double offset = (r % 2) ? -w / 4 : 0.0;
        for (double x = offset; x < w; x += w / 2) {
            box(cr, x + gap / 2, r * bh + gap / 2, w / 2 - gap, bh - gap);
            fill(cr, r % 2 ? brick : brick.darker(0.1));
        }
    }
}

// Grass with a few darker blades.
void floor(cairo_t* cr, const Rgb& grass, double w, double h)
{
    box(cr, 0, 0, w, h);
    fill(cr, grass);
    // The left foot of each blade in fractions of the box; fixed places make each tile of one size
    // and colour the same.
    const double blades[5][2] = {{0.2, 0.3}, {0.65, 0.2}, {0.4, 0.65}, {0.8, 0.7}, {0.15, 0.8}};
    for (const auto& b : blades) {
        // A blade is an open upside-down V, stroked and not filled, with a line at least 1 unit
        // wide so that it still shows in a small tile.
        cairo_new_path(cr);
        cairo_move_to(cr, w * b[0], h * b[1]);
        cairo_line_to(cr, w * (b[0] + 0.04), h * (b[1] - 0.12));
        cairo_line_to(cr, w * (b[0] + 0.08), h * b[1]);
        outline(cr, grass.darker(0.3), std::max(1.0, w * 0.03));
    }
}

// A thick arrow pointing in `direction` on a rounded tile.
void arrow(cairo_t* cr, const std::string& direction, const Rgb& colour, double w, double h)
{
    const double r = std::min(w, h) * 0.18;
    cairo_new_path(cr);
    // The arcs go clockwise from the top right corner. Cairo joins the end of one arc to the start
    // of the next with a straight line, which makes the sides of the tile.
    cairo_arc(cr, w - r, r, r, -kPi / 2, 0);
    cairo_arc(cr, w - r, h - r, r, 0, kPi / 2);
    cairo_arc(cr, r, h - r, r, kPi / 2, kPi);
    cairo_arc(cr, r, r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    fill(cr, colour);
    cairo_save(cr);
    // Moving the origin to the middle before turning makes the arrow turn about the tile's centre,
    // so its points are given around (0, 0).
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, turnFor(direction));
    const double s = std::min(w, h);
    polygonPath(cr, {{-s * 0.3, -s * 0.1},
                     {s * 0.05, -s * 0.1},
                     {s * 0.05, -s * 0.25},
                     {s * 0.33, 0},
                     {s * 0.05, s * 0.25},
                     {s * 0.05, s * 0.1},
                     {-s * 0.3, s * 0.1}});
    fill(cr, Rgb{1, 1, 1});
    cairo_restore(cr);
}

// A hand with the index finger pointing up (its tip near the top centre).
void hand(cairo_t* cr, const Rgb& skin, double w, double h)
{
    const double s = std::min(w, h);
    cairo_new_path(cr);
    // One closed outline, clockwise from the left base of the finger. The arc's ends at 0.42 and
    // 0.58 of s meet the finger's two sides, and its top at 0.12 - 0.08 = 0.04 is the tip.
    cairo_move_to(cr, s * 0.42, s * 0.5);
    cairo_line_to(cr, s * 0.42, s * 0.12);
    cairo_arc(cr, s * 0.5, s * 0.12, s * 0.08, kPi, 2 * kPi);
    cairo_line_to(cr, s * 0.58, s * 0.45);
    cairo_line_to(cr, s * 0.78, s * 0.5);
    cairo_curve_to(cr, s * 0.86, s * 0.55, s * 0.86, s * 0.8, s * 0.7, s * 0.92);
    cairo_line_to(cr, s * 0.38, s * 0.92);
    cairo_curve_to(cr, s * 0.25, s * 0.8, s * 0.2, s * 0.65, s * 0.28, s * 0.55);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, skin.r, skin.g, skin.b);
    // Keeps the path, so the outline follows the very same shape.
    cairo_fill_preserve(cr);
    outline(cr, skin.darker(0.45), s * 0.03);
}

// A small triangle pointing right, the marker of a running step.
void marker(cairo_t* cr, const Rgb& colour, double w, double h)
{
    polygonPath(cr, {{w * 0.1, h * 0.1}, {w * 0.9, h * 0.5}, {w * 0.1, h * 0.9}});
    fill(cr, colour);
}

// A plus or a minus on a rounded key that fills its box, so that all of the
// button's touch area shows.
void sign(cairo_t* cr, bool plus, const Rgb& colour, double w, double h)
{
    // The key stretches with the box but the bars follow the shorter side, so both bars of a plus
    // are equal: in a 100 by 60 box each is 33.6 long and 9.6 thick.
    const double s = std::min(w, h);
    roundedRect(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, s * 0.3);
    fill(cr, colour);
    box(cr, w / 2 - s * 0.28, h / 2 - s * 0.08, s * 0.56, s * 0.16);
    fill(cr, Rgb{1, 1, 1});
    if (plus) {
        box(cr, w / 2 - s * 0.08, h / 2 - s * 0.28, s * 0.16, s * 0.56);
        fill(cr, Rgb{1, 1, 1});
    }
}

// A padlock on a round badge: a level not open yet.
void lock(cairo_t* cr, const Rgb& colour, double w, double h)
{
    const double s = std::min(w, h);
    circle(cr, w / 2, h / 2, s * 0.47);
    fill(cr, colour);
    cairo_new_path(cr);
    // The shackle is a half ring whose ends stop at h * 0.43, the top edge of the body below, so
    // the two meet in a box of any proportions.
    cairo_arc(cr, w / 2, h * 0.43, s * 0.14, kPi, 2 * kPi);
    outline(cr, Rgb{0.95, 0.95, 0.95}, s * 0.06);
    box(cr, w / 2 - s * 0.2, h * 0.43, s * 0.4, s * 0.3);
    fill(cr, Rgb{1.0, 0.78, 0.2});
    circle(cr, w / 2, h * 0.56, s * 0.04);
    fill(cr, Rgb{0.35, 0.25, 0.1});
}

// A round badge with `count` stars along its lower edge: a level won with them.
void starBadge(cairo_t* cr, int count, const Rgb& colour, double w, double h)
{
    const double s = std::min(w, h);
    circle(cr, w / 2, h / 2, s * 0.47);
    fill(cr, colour);
    for (int i = 0; i < count; ++i) {
        // Centres the row on the badge: three stars lie at -0.24, 0 and 0.24 of s from the middle,
        // two at -0.12 and 0.12. Dividing by 2.0 keeps the half step that an even count needs.
        const double cx = w / 2 + (i - (count - 1) / 2.0) * s * 0.24, cy = h * 0.78;
        cairo_new_path(cr);
        for (int k = 0; k < 10; ++k) {
            // Ten corners, 36 degrees apart, alternate between the outer and the inner radius;
            // starting at -kPi / 2 puts the first point at the top.
            const double r = (k % 2 == 0) ? s * 0.11 : s * 0.045;
            const double a = -kPi / 2 + k * kPi / 5;
            if (k == 0)
                cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        fill(cr, Rgb{1.0, 0.84, 0.1});
    }
}

// A row of grey spikes on a dark base.
void spikes(cairo_t* cr, const Rgb& metal, double w, double h)
{
    // The base starts at h * 0.75 and the teeth reach down to h * 0.78, so they overlap and no gap
    // shows between them.
    box(cr, 0, h * 0.75, w, h * 0.25);
    fill(cr, metal.darker(0.5));
    const int teeth = 3;
    for (int k = 0; k < teeth; ++k) {
        polygonPath(cr,
                    {{w * k / teeth, h * 0.78}, {w * (k + 0.5) / teeth, h * 0.05}, {w * (k + 1) / teeth, h * 0.78}});
        fill(cr, metal);
        // The shaded side: a thin triangle from the tip to the right corner, laid over the tooth
        // just filled.
        polygonPath(
            cr,
            {{w * (k + 0.5) / teeth, h * 0.05}, {w * (k + 1) / teeth, h * 0.78}, {w * (k + 0.6) / teeth, h * 0.78}});
        fill(cr, metal.darker(0.25));
    }
}

// Glowing lava with bubbles and a wavy top.
void lava(cairo_t* cr, const Rgb& hot, double w, double h)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h * 0.2);
    // Both waves start and end at h * 0.2 with the same slope, so lava tiles side by side join
    // without a step. The strip above the wave is left unpainted.
    cairo_curve_to(cr, w * 0.25, 0, w * 0.25, h * 0.4, w * 0.5, h * 0.2);
    cairo_curve_to(cr, w * 0.75, 0, w * 0.75, h * 0.4, w, h * 0.2);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fill(cr, hot);
    circle(cr, w * 0.3, h * 0.6, std::min(w, h) * 0.1);
    fill(cr, Rgb{1.0, 0.85, 0.2});
    circle(cr, w * 0.7, h * 0.75, std::min(w, h) * 0.07);
    fill(cr, Rgb{1.0, 0.85, 0.2});
}

// Grey stone blocks.
void stone(cairo_t* cr, const Rgb& grey, double w, double h)
{
    box(cr, 0, 0, w, h);
    fill(cr, grey.darker(0.35));
    const double gap = std::max(1.0, w * 0.05);
    // Taking 1.5 gaps off each half leaves a whole gap at the outer edge and half a gap on each
    // side of the middle: with w = 40 the gap is 2 and the upper blocks run from 2 to 19 and from
    // 21 to 38.
    box(cr, gap, gap, w / 2 - gap * 1.5, h / 2 - gap * 1.5);
    fill(cr, grey);
    box(cr, w / 2 + gap / 2, gap, w / 2 - gap * 1.5, h / 2 - gap * 1.5);
    fill(cr, grey.lighter(0.15));
    box(cr, gap, h / 2 + gap / 2, w - gap * 2, h / 2 - gap * 1.5);
    fill(cr, grey.lighter(0.05));
}

// A five-pointed star with a shine; `frame` turns the shine round.
void star(cairo_t* cr, const Rgb& gold, int frame, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.47;
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
        if (k == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, gold.r, gold.g, gold.b);
    cairo_fill_preserve(cr);
    outline(cr, gold.darker(0.35), std::min(w, h) * 0.03);
    // Thirteen frames make one full turn, so frame 13 leads on to frame 1 without a jump. The
    // shine reaches at most 0.42 r from the centre, inside the inner corners at 0.45 r.
    const double a = frame * 2 * kPi / 13;
    circle(cr, cx + r * 0.3 * std::cos(a), cy + r * 0.3 * std::sin(a), r * 0.12);
    fill(cr, Rgb{1, 1, 1}, 0.8);
}

// A round blob monster (big enemy) or a flat beetle (small enemy) looking
// left or right; frames bob it up and down.
void enemy(cairo_t* cr, bool bug, const std::string& direction, int frame, const Rgb& body, double w, double h)
{
    // Subtracting `bob` lifts the body by 4% of the height on odd frames.
    const double bob = (frame % 2) * h * 0.04, look = direction == "left" ? -1.0 : 1.0;
    const Rgb dark{0.12, 0.1, 0.15};
    if (bug) {
        // The legs take no bob, so the feet stay on the ground while the body moves, and they are
        // drawn first so that the body hides their upper ends.
        for (int k = 0; k < 3; ++k) {
            const double lx = w * (0.3 + 0.2 * k);
            cairo_new_path(cr);
            cairo_move_to(cr, lx, h * 0.7);
            // Neighbouring legs lean opposite ways and each new frame swaps them: on frame 1 the
            // outer two lean right and the middle one left, on frame 2 the reverse.
            cairo_line_to(cr, lx + w * 0.06 * ((k + frame) % 2 ? 1 : -1), h * 0.98);
            outline(cr, dark, h * 0.06);
        }
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.5 - bob);
        // The scale turns a unit circle into an ellipse 0.8 w wide and 0.64 h high. A path is not
        // part of the state that cairo_restore() brings back, so the ellipse is still there to
        // fill afterwards.
        cairo_scale(cr, w * 0.4, h * 0.32);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fill(cr, body);
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, h * 0.2 - bob);
        cairo_line_to(cr, w / 2, h * 0.8 - bob);
        outline(cr, body.darker(0.4), h * 0.04);
        circle(cr, w * (0.5 + 0.36 * look), h * 0.45 - bob, h * 0.16);
        fill(cr, dark);
        circle(cr, w * (0.5 + 0.4 * look), h * 0.4 - bob, h * 0.05);
        fill(cr, Rgb{1, 1, 1});
        return;
    }
    circle(cr, w / 2, h * 0.55 - bob, std::min(w, h) * 0.42);
    fill(cr, body);
    // One pass for each eye. The pupil is shifted by 0.15 w and the white by 0.12 w, which turns
    // the gaze to the side the monster faces.
    for (int k = -1; k <= 1; k += 2) {
        circle(cr, w * (0.5 + look * 0.12 + k * 0.1), h * 0.45 - bob, std::min(w, h) * 0.1);
        fill(cr, Rgb{1, 1, 1});
        circle(cr, w * (0.5 + look * 0.15 + k * 0.1), h * 0.46 - bob, std::min(w, h) * 0.045);
        fill(cr, dark);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w * (0.38 + look * 0.08), h * 0.68 - bob);
    // Four strokes alternate between two heights and give a zigzag mouth.
    for (int k = 1; k <= 4; ++k)
        cairo_line_to(cr, w * (0.38 + look * 0.08 + k * 0.06), h * (k % 2 ? 0.75 : 0.68) - bob);
    outline(cr, dark, h * 0.03);
}

// "enemy-blob-left-2" and the like: kind, direction and frame.
bool splitEnemy(const std::string& kind, bool& bug, std::string& direction, int& frame)
{
    if (kind.rfind("enemy-blob-", 0) == 0)
        bug = false;
    else if (kind.rfind("enemy-bug-", 0) == 0)
        bug = true;
    else
        return false;
    // 10 and 11 are the lengths of the two prefixes and must change with them.
    const std::string rest = kind.substr(bug ? 10 : 11);
    const std::size_t dash = rest.find('-');
    // Without a second part find() gives npos and substr() takes the whole rest, so
    // "enemy-bug-left" is direction "left" on frame 1. The frame has no range check; enemy() uses
    // it only modulo 2.
    direction = rest.substr(0, dash);
    frame = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
    return direction == "left" || direction == "right";
}

// "star" or "star-<n>" (frame n of its shine).
bool splitStar(const std::string& kind, int& frame)
{
    if (kind == "star") {
        frame = 1;
        return true;
    }
    // The dash keeps the badge names such as "stars-2" out of this family.
    if (kind.rfind("star-", 0) != 0)
        return false;
    frame = std::atoi(kind.c_str() + 5);
    // atoi() gives 0 for text without a number, which this range refuses.
    return frame >= 1 && frame <= 13;
}

// Splits "hero-up-2" into "up" and 2, with frame 1 when no number follows. The outputs are written
// before the direction is tested, so they count only when the result is true.
bool splitHero(const std::string& kind, std::string& direction, int& frame)
{
    if (kind.rfind("hero-", 0) != 0)
        return false;
    const std::string rest = kind.substr(5);
    const std::size_t dash = rest.find('-');
    direction = rest.substr(0, dash);
    frame = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
    return direction == "left" || direction == "right" || direction == "up" || direction == "down";
}

bool isDirection(const std::string& d)
{
    return d == "left" || d == "right" || d == "up" || d == "down";
}

}  // namespace

bool ThingPainter::isKnown(const std::string& kind)
{
    std::string direction;
    int frame = 0;
    bool bug = false;
    if (splitHero(kind, direction, frame) || splitEnemy(kind, bug, direction, frame) || splitStar(kind, frame))
        return true;
    if (kind.rfind("arrow-", 0) == 0)
        return isDirection(kind.substr(6));
    // Exactly one digit from 1 to 3 may follow; paint() relies on this when it turns that
    // character into the count.
    if (kind.rfind("stars-", 0) == 0)
        return kind.size() == 7 && kind[6] >= '1' && kind[6] <= '3';
    if (GamePiecePainter::isKnown(kind))
        return true;
    // Apart from "plus" and "minus", each name here needs its own branch in paint(): one added
    // only to this list would be painted as a minus by the final else.
    return kind == "lock" || kind == "home" || kind == "wall" || kind == "floor" || kind == "hand" ||
           kind == "marker" || kind == "plus" || kind == "minus" || kind == "spikes" || kind == "lava" ||
           kind == "stone";
}

bool ThingPainter::paint(cairo_t* cr, const std::string& kind, const Rgb& colour, double x, double y, double w,
                         double h)
{
    // Returning before cairo_save() leaves the context as it was.
    if (!isKnown(kind))
        return false;
    cairo_save(cr);
    // Each thing stays inside its box (a tileset packs them side by side).
    cairo_rectangle(cr, x, y, w, h);
    // Clipped before the origin moves, because x and y are in the caller's coordinates;
    // cairo_clip() also empties the path for the first helper.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    std::string direction;
    int frame = 0;
    bool bug = false;
    // The branch is empty because the test itself does the painting.
    if (GamePiecePainter::paint(cr, kind, colour, w, h)) {
    } else if (splitHero(kind, direction, frame)) {
        // Heroes and homes get a single size, the shorter side, and stand in the top left square
        // of the box.
        hero(cr, direction, frame, colour, std::min(w, h));
    } else if (splitEnemy(kind, bug, direction, frame)) {
        enemy(cr, bug, direction, frame, colour, w, h);
    } else if (splitStar(kind, frame)) {
        star(cr, colour, frame, w, h);
    } else if (kind == "spikes") {
        spikes(cr, colour, w, h);
    } else if (kind == "lava") {
        lava(cr, colour, w, h);
    } else if (kind == "stone") {
        stone(cr, colour, w, h);
    } else if (kind.rfind("arrow-", 0) == 0) {
        arrow(cr, kind.substr(6), colour, w, h);
    } else if (kind.rfind("stars-", 0) == 0) {
        starBadge(cr, kind[6] - '0', colour, w, h);
    } else if (kind == "lock") {
        lock(cr, colour, w, h);
    } else if (kind == "home") {
        home(cr, colour, std::min(w, h));
    } else if (kind == "wall") {
        wall(cr, colour, w, h);
    } else if (kind == "floor") {
        floor(cr, colour, w, h);
    } else if (kind == "hand") {
        hand(cr, colour, w, h);
    } else if (kind == "marker") {
        marker(cr, colour, w, h);
    } else {
        sign(cr, kind == "plus", colour, w, h);
    }
    cairo_restore(cr);
    return true;
}

}  // namespace packgen
