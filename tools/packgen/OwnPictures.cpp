/*
 * Draws a set of named pictures with cairo, each painted by a small function in a unit square
 * whose y grows downwards. The functions sit in one table keyed by name: has() looks a name up
 * there, and draw() maps the unit square onto the caller's square, runs the function and restores
 * the cairo state. The table is built on first use and only read afterwards. Shapes are painted
 * back to front, so the order of statements in a drawing decides what covers what. The helpers
 * share the context's current path: the caller builds it, and a fill or stroke uses it up.
 */
#include "tools/packgen/OwnPictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "tools/packgen/CairoShapes.h"
#include "tools/packgen/GlyphCheck.h"

namespace packgen {

namespace {

// Every drawing works in a unit square, (0, 0) top left.
using Drawing = std::function<void(cairo_t*)>;

// Colours shared by the figure, face and arm drawings, so that a body part looks the same in each
// picture. kOutline also edges the household things and fills eyes and shoes.
const Rgb kSkin{0.98, 0.80, 0.62};
const Rgb kSkinShade{0.88, 0.64, 0.46};
const Rgb kHair{0.30, 0.20, 0.12};
const Rgb kShirt{0.30, 0.60, 0.90};
const Rgb kTrousers{0.25, 0.30, 0.55};
const Rgb kRing{0.90, 0.20, 0.20};
const Rgb kOutline{0.25, 0.22, 0.20};

// Paints the path the caller has just built and clears it, so the next shape starts without
// leftovers.
void fill(cairo_t* cr, const Rgb& colour)
{
    setColour(cr, colour);
    cairo_fill(cr);
}

// Fills first and strokes second, so the outline lies half over the colour. The width is in
// unit-square units: 0.012 in a picture of side 500 comes out 6 wide.
void fillAndOutline(cairo_t* cr, const Rgb& colour, double width = 0.012)
{
    setColour(cr, colour);
    // The preserving fill keeps the path; a plain cairo_fill would clear it and leave the stroke
    // nothing to draw.
    cairo_fill_preserve(cr);
    setColour(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The round caps reach half the width beyond both end points, so a limb ends softly and overlaps
// what it joins. The cap and width stay set in the context afterwards, until an enclosing
// cairo_restore.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& colour)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colour);
    cairo_stroke(cr);
}

// The part a body picture is about: a soft glow with a red ring round it.
void ring(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    ellipse(cr, cx, cy, rx, ry);
    // The glow is partly transparent, so the body part under it stays visible.
    setColour(cr, Rgb{1.0, 0.92, 0.25}, 0.45);
    cairo_fill_preserve(cr);
    setColour(cr, kRing);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
}

// Hair, eyes and a smile on a head of radius r centred on (cx, cy).
void faceFeatures(cairo_t* cr, double cx, double cy, double r)
{
    // From here one unit is the head's radius, so the same numbers serve both head sizes. Line
    // widths scale too: the smile's 0.09 becomes about 0.011 on the child (r 0.12) and 0.027 on
    // the big face (r 0.3).
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r, r);
    cairo_new_path(cr);
    // With y downwards, angles between pi and 2 pi are the upper half of the circle. Closing the
    // path adds a straight fringe between the arc's ends, at y = -0.17 - 1.04 * sin(0.05 pi),
    // about a third of a radius above the centre.
    cairo_arc(cr, 0, -0.17, 1.04, kPi * 1.05, kPi * 1.95);
    cairo_close_path(cr);
    fill(cr, kHair);
    cairo_new_path(cr);
    // Both eyes share one path. Cairo joins the arcs with a line along y = 0.08, which the fill
    // closes back along itself, so it encloses no area. Stroking this path would make the line
    // show.
    cairo_arc(cr, -0.37, 0.08, 0.12, 0, 2 * kPi);
    cairo_arc(cr, 0.37, 0.08, 0.12, 0, 2 * kPi);
    fill(cr, kOutline);
    cairo_new_path(cr);
    // Angles between 0 and pi are the lower half, which makes the mouth curve upwards at its ends.
    cairo_arc(cr, 0, 0.33, 0.33, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, kOutline);
    cairo_set_line_width(cr, 0.09);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A child standing, seen from the front or (`fromBehind`) from the back.
void child(cairo_t* cr, bool fromBehind)
{
    // Legs and shoes.
    line(cr, 0.44, 0.64, 0.42, 0.88, 0.075, kTrousers);
    line(cr, 0.56, 0.64, 0.58, 0.88, 0.075, kTrousers);
    ellipse(cr, 0.40, 0.91, 0.06, 0.03);
    ellipse(cr, 0.60, 0.91, 0.06, 0.03);
    fill(cr, kOutline);
    // Arms, then the body over them.
    line(cr, 0.38, 0.41, 0.25, 0.60, 0.065, kShirt);
    line(cr, 0.62, 0.41, 0.75, 0.60, 0.065, kShirt);
    cairo_new_path(cr);
    // Two hands in one path, as with the eyes: the joining line is level and adds nothing to the
    // fill. They are centred just beyond the ends of the sleeves.
    cairo_arc(cr, 0.24, 0.62, 0.04, 0, 2 * kPi);
    cairo_arc(cr, 0.76, 0.62, 0.04, 0, 2 * kPi);
    fill(cr, kSkin);
    cairo_new_path(cr);
    // The neck spans y 0.29 to 0.38. The shirt starts at 0.36 and the head ends at 0.31, and both
    // are painted later, so they cover its ends and leave no gap.
    roundedRect(cr, 0.45, 0.29, 0.10, 0.09, 0.02);
    fill(cr, kSkinShade);
    cairo_new_path(cr);
    roundedRect(cr, 0.36, 0.36, 0.28, 0.31, 0.06);
    fillAndOutline(cr, kShirt);
    // Head.
    cairo_new_path(cr);
    cairo_arc(cr, 0.5, 0.19, 0.12, 0, 2 * kPi);
    // From behind the whole head takes the hair colour, and the face is left out.
    fillAndOutline(cr, fromBehind ? kHair : kSkin);
    if (!fromBehind)
        faceFeatures(cr, 0.5, 0.19, 0.12);
}

// A big smiling face, for the parts of the face.
void face(cairo_t* cr)
{
    // The head is taller than wide, while the features below take its half-width 0.3 as radius.
    // The hair's top then lands at about y 0.137, just over the top of the face at 0.14.
    ellipse(cr, 0.5, 0.5, 0.3, 0.36);
    fillAndOutline(cr, kSkin, 0.015);
    faceFeatures(cr, 0.5, 0.5, 0.3);
}

// A forearm coming in from the left, ending in an open hand.
void forearmAndHand(cairo_t* cr)
{
    cairo_new_path(cr);
    roundedRect(cr, 0.02, 0.44, 0.5, 0.16, 0.06);
    fillAndOutline(cr, kSkin);
    // The palm starts at x 0.48 and the forearm ends at 0.52, so the two overlap at the wrist.
    ellipse(cr, 0.62, 0.52, 0.14, 0.13);
    fillAndOutline(cr, kSkin);
    // The fingers start 0.06 apart with a width of 0.05, which leaves thin gaps. Their ends are
    // shifted by -0.02, -0.008, 0.004 and 0.016 from their roots, so they fan out slightly.
    for (int i = 0; i < 4; ++i) {
        const double y = 0.42 + i * 0.06;
        line(cr, 0.7, y, 0.86, y - 0.02 + i * 0.012, 0.05, kSkin);
    }
    line(cr, 0.6, 0.42, 0.68, 0.32, 0.05, kSkin);
}

// The body parts shown on the child's figure: where the ring goes.
struct FigurePart {
    // Becomes the picture's key in the drawing table.
    const char* name;
    bool fromBehind;
    // Centre and radii of the ring in the unit square, measured on the figure that child() draws.
    double cx, cy, rx, ry;
};
// These positions depend on the coordinates in child() and must move with them. For example, the
// knee at (0.43, 0.77) lies on the leg running from (0.44, 0.64) to (0.42, 0.88).
const FigurePart kFigureParts[] = {{"neck", false, 0.5, 0.335, 0.08, 0.05}, {"shoulder", false, 0.37, 0.4, 0.07, 0.06},
                                   {"chest", false, 0.5, 0.45, 0.12, 0.07}, {"tummy", false, 0.5, 0.58, 0.11, 0.07},
                                   {"back", true, 0.5, 0.5, 0.13, 0.13},    {"knee", false, 0.43, 0.77, 0.06, 0.05}};

std::map<std::string, Drawing> makeDrawings();

const std::map<std::string, Drawing>& drawings()
{
    // A function-local static is set up once, on the first call, even when several threads arrive
    // together. After that the table is constant, so drawings on different contexts can look it up
    // at the same time.
    static const std::map<std::string, Drawing> table = makeDrawings();
    return table;
}

// Lists the drawings that have their own code, then adds one for each row of kFigureParts. A
// drawing may leave the context moved, rotated or with other line settings, because draw() puts
// the state back after it.
std::map<std::string, Drawing> makeDrawings()
{
    std::map<std::string, Drawing> table = {
        {"table",
         [](cairo_t* cr) {
             const Rgb wood{0.70, 0.45, 0.25};
             // The legs go first, reaching 0.01 under the table top, so the top and the rail
             // painted after them hide the joins.
             for (const double x : {0.16, 0.78}) {
                 cairo_new_path(cr);
                 cairo_rectangle(cr, x, 0.45, 0.06, 0.42);
                 fillAndOutline(cr, wood.darker(0.2));
             }
             cairo_new_path(cr);
             roundedRect(cr, 0.06, 0.36, 0.88, 0.1, 0.03);
             fillAndOutline(cr, wood);
             cairo_new_path(cr);
             cairo_rectangle(cr, 0.14, 0.46, 0.72, 0.06);
             fillAndOutline(cr, wood.darker(0.1));
         }},
        {"eraser",
         [](cairo_t* cr) {
             cairo_translate(cr, 0.5, 0.5);
             // With y downwards a negative angle turns the picture anticlockwise, here by about 26
             // degrees. The move to (0.5, 0.5) before it makes the turn go round the centre of the
             // square, and the shapes below are placed relative to that point.
             cairo_rotate(cr, -0.45);
             cairo_new_path(cr);
             roundedRect(cr, -0.36, -0.14, 0.4, 0.28, 0.05);
             fillAndOutline(cr, Rgb{0.96, 0.55, 0.62});
             cairo_new_path(cr);
             roundedRect(cr, 0.04, -0.14, 0.32, 0.28, 0.05);
             fillAndOutline(cr, Rgb{0.35, 0.55, 0.9});
             cairo_new_path(cr);
             // The white band covers x from -0.04 to 0.12, hiding the seam at 0.04 and the rounded
             // corners that meet there.
             cairo_rectangle(cr, -0.04, -0.14, 0.16, 0.28);
             fillAndOutline(cr, Rgb{0.95, 0.95, 0.95});
         }},
        {"towel",
         [](cairo_t* cr) {
             line(cr, 0.12, 0.2, 0.88, 0.2, 0.04, Rgb{0.6, 0.6, 0.65});
             cairo_new_path(cr);
             roundedRect(cr, 0.24, 0.18, 0.52, 0.66, 0.04);
             fillAndOutline(cr, Rgb{0.45, 0.75, 0.95});
             // The stripes stop 0.02 short of the towel's sides because the round caps add 0.0125
             // at each end; drawn to the full width they would stick out.
             for (const double y : {0.68, 0.74})
                 line(cr, 0.26, y, 0.74, y, 0.025, Rgb{1, 1, 1});
             cairo_new_path(cr);
             // This darker strip covers the towel's top edge, so the towel seems to hang over the
             // rail.
             cairo_rectangle(cr, 0.24, 0.18, 0.52, 0.08);
             fill(cr, Rgb{0.35, 0.62, 0.85});
         }},
        {"toothpaste",
         [](cairo_t* cr) {
             cairo_translate(cr, 0.5, 0.5);
             cairo_rotate(cr, -0.35);
             // A band along the tube, narrowing from half-height h0 at x0 to h1 at x1.
             const auto taperedBand = [cr](double x0, double h0, double x1, double h1) {
                 // Builds the path only; the caller chooses between fill and fillAndOutline.
                 polygonPath(cr, {{x0, -h0}, {x1, -h1}, {x1, h1}, {x0, h0}});
             };
             taperedBand(-0.42, 0.13, 0.22, 0.1);
             fillAndOutline(cr, Rgb{0.97, 0.97, 0.97});
             // The label's half-heights follow the taper of the tube, which is about 0.120 high at
             // x -0.2 and 0.108 at x 0.05. If the tube's shape changes, these have to change too.
             taperedBand(-0.2, 0.12, 0.05, 0.11);
             fill(cr, Rgb{0.2, 0.45, 0.85});
             cairo_new_path(cr);
             cairo_rectangle(cr, -0.46, -0.14, 0.05, 0.28);
             fillAndOutline(cr, Rgb{0.8, 0.8, 0.82});
             cairo_new_path(cr);
             roundedRect(cr, 0.22, -0.07, 0.1, 0.14, 0.02);
             fillAndOutline(cr, Rgb{0.9, 0.25, 0.25});
             // A squeeze of paste from the open end.
             cairo_new_path(cr);
             // The paste begins at x 0.32, the right-hand end of the red piece (0.22 + 0.1).
             cairo_move_to(cr, 0.32, -0.02);
             cairo_curve_to(cr, 0.42, -0.1, 0.46, 0.02, 0.4, 0.04);
             cairo_curve_to(cr, 0.36, 0.06, 0.33, 0.03, 0.32, 0.02);
             cairo_close_path(cr);
             fillAndOutline(cr, Rgb{0.6, 0.9, 0.95}, 0.008);
         }},
        {"pillow",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_move_to(cr, 0.1, 0.28);
             // The control points lie outside the corners at the top and bottom and inside them at
             // the sides, so the long edges bulge and the corners stick out.
             cairo_curve_to(cr, 0.4, 0.22, 0.6, 0.22, 0.9, 0.28);
             cairo_curve_to(cr, 0.84, 0.45, 0.84, 0.55, 0.9, 0.72);
             cairo_curve_to(cr, 0.6, 0.78, 0.4, 0.78, 0.1, 0.72);
             cairo_curve_to(cr, 0.16, 0.55, 0.16, 0.45, 0.1, 0.28);
             // The last curve already ends at the start point. Closing still matters for the
             // outline, which then gets a proper join at that corner instead of two loose ends.
             cairo_close_path(cr);
             fillAndOutline(cr, Rgb{0.85, 0.82, 0.98}, 0.015);
             cairo_new_path(cr);
             cairo_move_to(cr, 0.3, 0.42);
             cairo_curve_to(cr, 0.4, 0.47, 0.45, 0.5, 0.5, 0.5);
             setColour(cr, Rgb{0.65, 0.6, 0.85});
             cairo_set_line_width(cr, 0.012);
             cairo_stroke(cr);
         }},
        {"quilt",
         [](cairo_t* cr) {
             const Rgb patches[] = {{0.95, 0.55, 0.55}, {0.98, 0.85, 0.4}, {0.5, 0.78, 0.95},
                                    {0.6, 0.85, 0.55},  {0.95, 0.7, 0.85}, {0.98, 0.65, 0.35}};
             cairo_new_path(cr);
             roundedRect(cr, 0.1, 0.2, 0.8, 0.6, 0.05);
             fillAndOutline(cr, Rgb{1, 1, 1}, 0.015);
             for (int row = 0; row < 3; ++row) {
                 for (int col = 0; col < 4; ++col) {
                     cairo_new_path(cr);
                     cairo_rectangle(cr, 0.14 + col * 0.18, 0.24 + row * 0.18, 0.16, 0.16);
                     // The index equals (5 * row + col) % 6, so it stays within the six colours.
                     // The rows come out as 0 1 2 3, 5 0 1 2 and 4 5 0 1: each colour moves one
                     // column right per row, and no patch touches one of its own colour along an
                     // edge.
                     fill(cr, patches[(row * 4 + col + row) % 6]);
                 }
             }
             // The fold at the top, as a quilt lies on a bed.
             cairo_new_path(cr);
             roundedRect(cr, 0.1, 0.2, 0.8, 0.1, 0.04);
             fillAndOutline(cr, Rgb{0.98, 0.96, 0.9}, 0.012);
         }},
        {"fridge",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             roundedRect(cr, 0.28, 0.06, 0.44, 0.88, 0.06);
             fillAndOutline(cr, Rgb{0.92, 0.95, 0.98}, 0.015);
             line(cr, 0.28, 0.38, 0.72, 0.38, 0.015, kOutline);
             line(cr, 0.34, 0.16, 0.34, 0.3, 0.03, Rgb{0.6, 0.62, 0.66});
             line(cr, 0.34, 0.46, 0.34, 0.64, 0.03, Rgb{0.6, 0.62, 0.66});
             // A magnet picture on the door.
             cairo_new_path(cr);
             cairo_arc(cr, 0.58, 0.55, 0.05, 0, 2 * kPi);
             fill(cr, Rgb{0.95, 0.4, 0.35});
         }},
        {"blocks",
         [](cairo_t* cr) {
             // Top left corners of blocks 0.36 wide. The third rests on the other two: its bottom
             // is 0.16 + 0.36 = 0.52, their top, and its middle, x 0.49, lies over the gap between
             // them.
             const struct {
                 double x, y;
                 Rgb colour;
                 const char* letter;
             } blocks[] = {{0.12, 0.52, {0.95, 0.35, 0.35}, "A"},
                           {0.5, 0.52, {0.35, 0.6, 0.95}, "B"},
                           {0.31, 0.16, {0.98, 0.8, 0.25}, "C"}};
             for (const auto& b : blocks) {
                 cairo_new_path(cr);
                 roundedRect(cr, b.x, b.y, 0.36, 0.36, 0.03);
                 fillAndOutline(cr, b.colour, 0.015);
                 cairo_new_path(cr);
                 roundedRect(cr, b.x + 0.06, b.y + 0.06, 0.24, 0.24, 0.02);
                 fill(cr, b.colour.lighter(0.5));
                 cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                 cairo_set_font_size(cr, 0.22);
                 cairo_text_extents_t extents;
                 cairo_text_extents(cr, b.letter, &extents);
                 // Centres the letter's ink, not its advance box. The bearings lead from the text
                 // origin to the ink's top left corner. With y_bearing -0.16 and height 0.16 the
                 // baseline lands at b.y + 0.26, and the ink runs from 0.10 to 0.26 below the
                 // block's top, centred on 0.18.
                 cairo_move_to(cr, b.x + 0.18 - extents.x_bearing - extents.width / 2,
                               b.y + 0.18 - extents.y_bearing - extents.height / 2);
                 setColour(cr, b.colour.darker(0.35));
                 GlyphCheck::showText(cr, b.letter);
             }
         }},
        {"river",
         [](cairo_t* cr) {
             cairo_new_path(cr);
             roundedRect(cr, 0.04, 0.1, 0.92, 0.8, 0.08);
             fill(cr, Rgb{0.55, 0.8, 0.4});
             cairo_new_path(cr);
             // The sky is painted over the top of the grass, which puts the horizon at y 0.32.
             roundedRect(cr, 0.04, 0.1, 0.92, 0.22, 0.08);
             fill(cr, Rgb{0.7, 0.88, 0.98});
             // The river winds from the far hills to the front.
             cairo_new_path(cr);
             // The river is 0.08 wide at the horizon and 0.42 wide at the front, which gives the
             // view its depth.
             cairo_move_to(cr, 0.46, 0.3);
             cairo_curve_to(cr, 0.3, 0.45, 0.7, 0.55, 0.3, 0.9);
             cairo_line_to(cr, 0.72, 0.9);
             cairo_curve_to(cr, 0.95, 0.55, 0.45, 0.45, 0.54, 0.3);
             cairo_close_path(cr);
             fill(cr, Rgb{0.25, 0.55, 0.9});
             for (const double y : {0.55, 0.7, 0.82})
                 line(cr, 0.52, y, 0.6, y - 0.01, 0.012, Rgb{1, 1, 1});
             cairo_new_path(cr);
             cairo_move_to(cr, 0.04, 0.34);
             cairo_curve_to(cr, 0.2, 0.2, 0.3, 0.22, 0.42, 0.32);
             cairo_line_to(cr, 0.04, 0.32);
             cairo_close_path(cr);
             fill(cr, Rgb{0.35, 0.6, 0.3});
         }},
        {"pomegranate",
         [](cairo_t* cr) {
             const Rgb red{0.8, 0.12, 0.18};
             // The crown goes first: its base at y 0.2 disappears behind the fruit, whose top edge
             // is at 0.19.
             polygonPath(cr,
                         {{0.42, 0.2}, {0.4, 0.1}, {0.47, 0.16}, {0.5, 0.07}, {0.53, 0.16}, {0.6, 0.1}, {0.58, 0.2}});
             fillAndOutline(cr, red.darker(0.25));
             ellipse(cr, 0.5, 0.55, 0.36, 0.36);
             fillAndOutline(cr, red, 0.015);
             ellipse(cr, 0.38, 0.42, 0.08, 0.05);
             setColour(cr, Rgb{1, 1, 1}, 0.5);
             cairo_fill(cr);
             // Seeds showing where the skin has split.
             ellipse(cr, 0.6, 0.64, 0.12, 0.1);
             fill(cr, Rgb{0.98, 0.9, 0.85});
             // Seven seeds at equal angles on a small ellipse. The outermost reach 0.087 across
             // and 0.075 down from its centre, inside the opening of 0.12 by 0.1.
             for (int i = 0; i < 7; ++i) {
                 const double a = i * 2 * kPi / 7;
                 ellipse(cr, 0.6 + 0.065 * std::cos(a), 0.64 + 0.05 * std::sin(a), 0.022, 0.025);
                 fill(cr, Rgb{0.85, 0.1, 0.25});
             }
         }},
        {"pumpkin",
         [](cairo_t* cr) {
             const Rgb orange{0.96, 0.55, 0.12};
             line(cr, 0.5, 0.28, 0.54, 0.12, 0.06, Rgb{0.35, 0.5, 0.2});
             // The ribs go from the outside inwards, so each pair overlaps the one before and the
             // middle rib ends up in front. Comparing with 0.0 is exact here because dx is that
             // very literal.
             for (const double dx : {-0.22, 0.22, -0.1, 0.1, 0.0}) {
                 ellipse(cr, 0.5 + dx, 0.56, 0.18, 0.3);
                 fillAndOutline(cr, dx == 0.0 ? orange.lighter(0.15) : orange, 0.012);
             }
         }},
        {"seagull",
         [](cairo_t* cr) {
             // A gull gliding over the sea: white body, grey wings with black tips, yellow beak.
             cairo_new_path(cr);
             cairo_move_to(cr, 0.04, 0.8);
             // Four equal waves of width 0.23 run from x 0.04 to 0.96, where the line down the
             // right side begins. Another number of waves needs another width.
             for (int i = 0; i < 4; ++i) {
                 const double x = 0.04 + i * 0.23;
                 cairo_curve_to(cr, x + 0.06, 0.74, x + 0.17, 0.74, x + 0.23, 0.8);
             }
             cairo_line_to(cr, 0.96, 0.94);
             cairo_line_to(cr, 0.04, 0.94);
             cairo_close_path(cr);
             fill(cr, Rgb{0.25, 0.58, 0.9});
             const Rgb grey{0.62, 0.67, 0.72};
             // The wing stands on a root 0.16 wide around rootX, at a height inside the body, and
             // its two curves meet at the tip. The function fills at once, so the place of each
             // call decides whether the wing is behind or in front of the bird.
             const auto wing = [cr](double rootX, double tipX, double tipY, const Rgb& colour) {
                 cairo_new_path(cr);
                 cairo_move_to(cr, rootX - 0.08, 0.47);
                 cairo_curve_to(cr, rootX - 0.06, 0.3, tipX - 0.04, tipY + 0.08, tipX, tipY);
                 cairo_curve_to(cr, tipX + 0.08, tipY + 0.14, rootX + 0.02, 0.3, rootX + 0.08, 0.46);
                 cairo_close_path(cr);
                 fillAndOutline(cr, colour);
                 // The black wing tip.
                 polygonPath(cr, {{tipX, tipY}, {tipX + 0.05, tipY + 0.09}, {tipX - 0.01, tipY + 0.1}});
                 fill(cr, Rgb{0.15, 0.15, 0.17});
             };
             // The far wing is painted before the body, which hides its root, and is darker to
             // look further away. The near wing comes last, over the body.
             wing(0.52, 0.72, 0.1, grey.darker(0.15));
             polygonPath(cr, {{0.3, 0.5}, {0.14, 0.44}, {0.16, 0.58}});
             fillAndOutline(cr, Rgb{0.97, 0.97, 0.97});
             ellipse(cr, 0.46, 0.52, 0.22, 0.085);
             fillAndOutline(cr, Rgb{0.99, 0.99, 0.99});
             ellipse(cr, 0.7, 0.46, 0.085, 0.075);
             fillAndOutline(cr, Rgb{0.99, 0.99, 0.99});
             polygonPath(cr, {{0.77, 0.44}, {0.9, 0.47}, {0.77, 0.5}});
             fillAndOutline(cr, Rgb{0.98, 0.78, 0.15}, 0.008);
             cairo_new_path(cr);
             cairo_arc(cr, 0.72, 0.44, 0.014, 0, 2 * kPi);
             fill(cr, kOutline);
             wing(0.42, 0.2, 0.12, grey);
         }},
        {"willow",
         [](cairo_t* cr) {
             // A willow by the water: a crown of long green strands hanging from its branches.
             ellipse(cr, 0.5, 0.9, 0.4, 0.05);
             fill(cr, Rgb{0.45, 0.72, 0.35});
             const Rgb bark{0.5, 0.33, 0.2};
             cairo_new_path(cr);
             cairo_move_to(cr, 0.44, 0.9);
             cairo_curve_to(cr, 0.47, 0.7, 0.46, 0.5, 0.48, 0.3);
             cairo_line_to(cr, 0.53, 0.3);
             cairo_curve_to(cr, 0.54, 0.5, 0.53, 0.7, 0.57, 0.9);
             cairo_close_path(cr);
             fillAndOutline(cr, bark);
             // One branch, mirrored by the sign of side, so the ends lie at x 0.1 and 0.9.
             for (const double side : {-1.0, 1.0}) {
                 cairo_new_path(cr);
                 cairo_move_to(cr, 0.5, 0.36);
                 cairo_curve_to(cr, 0.5 + side * 0.12, 0.2, 0.5 + side * 0.28, 0.14, 0.5 + side * 0.4, 0.26);
                 cairo_set_line_width(cr, 0.025);
                 setColour(cr, bark);
                 cairo_stroke(cr);
             }
             const Rgb leaf{0.38, 0.68, 0.22};
             for (int i = 0; i < 11; ++i) {
                 const double x = 0.12 + i * 0.076;
                 // The distance from the middle, from -0.95 to 0.95. Its square lets the strands
                 // start at y 0.16 in the middle and about 0.25 at the edges, giving a rounded
                 // crown.
                 const double d = (x - 0.5) / 0.4;
                 const double from = 0.16 + 0.1 * d * d;
                 // The cosine gives uneven lengths, with ends between y 0.52 and 0.72, that are
                 // the same on every run, which a random number would not ensure.
                 const double to = 0.62 + 0.1 * std::cos(i * 1.7);
                 cairo_new_path(cr);
                 cairo_move_to(cr, x, from);
                 cairo_curve_to(cr, x + 0.02, from + 0.15, x - 0.02, to - 0.15, x + 0.01, to);
                 cairo_set_line_width(cr, 0.022);
                 cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                 setColour(cr, i % 2 ? leaf : leaf.darker(0.15));
                 cairo_stroke(cr);
                 for (double y = from + 0.06; y < to; y += 0.08) {
                     ellipse(cr, x + 0.018 * ((int(y * 50) % 2) ? 1 : -1), y, 0.014, 0.03);
                     fill(cr, leaf.lighter(0.25));
                 }
             }
         }},
        {"desklamp",
         [](cairo_t* cr) {
             // A desk lamp on a desk: a heavy foot, a jointed arm and a shade casting light down.
             cairo_new_path(cr);
             cairo_rectangle(cr, 0.04, 0.88, 0.92, 0.05);
             fillAndOutline(cr, Rgb{0.7, 0.48, 0.28});
             // The light is painted before the lamp, so the foot and arm stay clear in front of
             // it. It ends at y 0.88, the top of the desk.
             polygonPath(cr, {{0.66, 0.5}, {0.9, 0.88}, {0.46, 0.88}});
             setColour(cr, Rgb{1.0, 0.93, 0.45}, 0.6);
             cairo_fill(cr);
             const Rgb metal{0.2, 0.45, 0.8};
             ellipse(cr, 0.3, 0.86, 0.16, 0.045);
             fillAndOutline(cr, metal.darker(0.2));
             line(cr, 0.3, 0.84, 0.22, 0.5, 0.045, metal);
             line(cr, 0.22, 0.5, 0.52, 0.24, 0.045, metal);
             for (const auto& joint : {std::make_pair(0.22, 0.5), std::make_pair(0.52, 0.24)}) {
                 cairo_new_path(cr);
                 cairo_arc(cr, joint.first, joint.second, 0.035, 0, 2 * kPi);
                 fillAndOutline(cr, metal.darker(0.3));
             }
             // The shade is drawn upright round its own centre and turned as a whole, so its
             // opening faces down and to the right. The restore ends the turn.
             cairo_save(cr);
             cairo_translate(cr, 0.6, 0.34);
             cairo_rotate(cr, -0.55);
             polygonPath(cr, {{-0.07, -0.12}, {0.07, -0.12}, {0.17, 0.1}, {-0.17, 0.1}});
             fillAndOutline(cr, metal.lighter(0.15));
             ellipse(cr, 0, 0.1, 0.08, 0.035);
             fill(cr, Rgb{1.0, 0.97, 0.7});
             cairo_restore(cr);
         }},
        {"rabbit",
         [](cairo_t* cr) {
             // A white rabbit sitting: long ears with pink insides, a pink nose, a round tail.
             const Rgb white{1.0, 1.0, 1.0};
             const Rgb pink{0.98, 0.62, 0.7};
             ellipse(cr, 0.6, 0.9, 0.3, 0.04);
             setColour(cr, Rgb{0.4, 0.55, 0.4}, 0.35);
             cairo_fill(cr);
             ellipse(cr, 0.82, 0.7, 0.07, 0.07);
             fillAndOutline(cr, white);
             ellipse(cr, 0.6, 0.68, 0.24, 0.2);
             fillAndOutline(cr, white, 0.015);
             ellipse(cr, 0.5, 0.86, 0.11, 0.04);
             fillAndOutline(cr, white);
             // Each ear turns about a point near its foot and is painted before the head, which
             // then covers the foot. The angle also shifts the ear: -0.35 puts it at x 0.27, -0.05
             // at 0.33.
             for (const double angle : {-0.35, -0.05}) {
                 cairo_save(cr);
                 cairo_translate(cr, 0.34 + angle * 0.2, 0.3);
                 cairo_rotate(cr, angle);
                 ellipse(cr, 0, -0.1, 0.055, 0.17);
                 fillAndOutline(cr, white, 0.015);
                 ellipse(cr, 0, -0.1, 0.025, 0.12);
                 fill(cr, pink);
                 cairo_restore(cr);
             }
             ellipse(cr, 0.36, 0.48, 0.15, 0.13);
             fillAndOutline(cr, white, 0.015);
             cairo_new_path(cr);
             cairo_arc(cr, 0.31, 0.45, 0.022, 0, 2 * kPi);
             fill(cr, Rgb{0.85, 0.15, 0.25});
             ellipse(cr, 0.22, 0.51, 0.022, 0.016);
             fill(cr, pink.darker(0.1));
             // The factor 3 spreads the whiskers: they start 0.024 apart at the nose and end 0.072
             // apart.
             for (const double dy : {-0.012, 0.012})
                 line(cr, 0.2, 0.52 + dy, 0.1, 0.5 + dy * 3, 0.006, kOutline);
         }},
        {"toe",
         [](cairo_t* cr) {
             // A bare foot seen from above, its big toe ringed.
             ellipse(cr, 0.5, 0.6, 0.2, 0.3);
             fillAndOutline(cr, kSkin, 0.015);
             // Centre x, centre y and half-width of each toe, the big toe first; the height is 1.2
             // times the width. The ring below repeats the big toe's centre, so the two must stay
             // in step.
             const double toes[5][3] = {
                 {0.38, 0.27, 0.07}, {0.5, 0.24, 0.05}, {0.59, 0.26, 0.045}, {0.66, 0.3, 0.04}, {0.71, 0.36, 0.035}};
             for (const auto& t : toes) {
                 ellipse(cr, t[0], t[1], t[2], t[2] * 1.2);
                 fillAndOutline(cr, kSkin, 0.012);
             }
             ring(cr, 0.38, 0.27, 0.1, 0.11);
         }},
        {"skin",
         [](cairo_t* cr) {
             forearmAndHand(cr);
             // A magnifying glass over the arm shows its skin up close.
             line(cr, 0.44, 0.62, 0.58, 0.82, 0.05, Rgb{0.45, 0.3, 0.2});
             cairo_new_path(cr);
             cairo_arc(cr, 0.32, 0.45, 0.2, 0, 2 * kPi);
             // An opaque fill, so the glass hides the arm behind it and shows plain skin with
             // spots.
             setColour(cr, kSkin.lighter(0.2));
             cairo_fill_preserve(cr);
             setColour(cr, kRing);
             cairo_set_line_width(cr, 0.03);
             cairo_stroke(cr);
             // A three by three grid: i % 3 is the column and i / 3 the row, so i = 5 lands at
             // (0.42, 0.45). The grid is centred on the glass.
             for (int i = 0; i < 9; ++i) {
                 cairo_new_path(cr);
                 cairo_arc(cr, 0.22 + (i % 3) * 0.1, 0.36 + (i / 3) * 0.09, 0.012, 0, 2 * kPi);
                 fill(cr, kSkinShade);
             }
         }},
        {"wrist",
         [](cairo_t* cr) {
             forearmAndHand(cr);
             ring(cr, 0.47, 0.52, 0.07, 0.12);
         }},
        {"chin",
         [](cairo_t* cr) {
             face(cr);
             // The ring reaches from y 0.73 to 0.87, round the face's lower edge at 0.86 and just
             // clear of the smile, which ends near 0.71.
             ring(cr, 0.5, 0.8, 0.12, 0.07);
         }},
    };
    for (const FigurePart& part : kFigureParts) {
        // The row is captured by value, so the stored function does not refer to the loop
        // variable. A part named like a drawing above would replace it.
        table[part.name] = [part](cairo_t* cr) {
            child(cr, part.fromBehind);
            ring(cr, part.cx, part.cy, part.rx, part.ry);
        };
    }
    return table;
}

}  // namespace

// Shares the table with draw(), so a name accepted here is one that draw() finds.
bool OwnPictures::has(const std::string& name)
{
    return drawings().count(name) > 0;
}

bool OwnPictures::draw(cairo_t* cr, const std::string& name, double cx, double cy, double size)
{
    const auto found = drawings().find(name);
    if (found == drawings().end())
        return false;
    // Saving and restoring keeps the changes a drawing makes to the transform, colour and line
    // settings away from the caller. The current path is not part of the saved state.
    cairo_save(cr);
    // The move comes before the scaling because it is in the caller's units. With centre (200,
    // 150) and size 100, the point (0, 0) lands at (150, 100) and (0.5, 0.5) at the centre. The
    // size must not be zero, as cairo rejects such a scale and the context stays in error.
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size, size);
    // Cairo's default mitred joins would put spikes on sharp corners such as those of the beak and
    // the crown.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    found->second(cr);
    cairo_restore(cr);
    return true;
}

}  // namespace packgen
