#include "tools/packgen/PictureDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include "tools/packgen/AtomicFile.h"
#include "tools/packgen/CairoShapes.h"
#include "tools/packgen/GlyphCheck.h"
#include "tools/packgen/OwnPictures.h"
#include "tools/packgen/ThingPainter.h"

namespace packgen {

namespace {

constexpr const char* kFont = "Noto Sans CJK SC";

// Text readable on `ground`: white on dark colours, dark on light ones.
Rgb textOn(const Rgb& ground)
{
    return ground.luminance() < 0.62 ? Rgb{1, 1, 1} : ground.darker(0.75);
}

// Draws one line of text centred on (cx, cy), at `size` or smaller so that
// it fits `maxWidth`.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
                 const Rgb& colour, bool bold = true, double alpha = 1.0)
{
    if (text.empty())
        return;
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.x_advance > maxWidth && extents.x_advance > 0) {
        size *= maxWidth / extents.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_move_to(cr, cx - extents.x_advance / 2, cy + (font.ascent - font.descent) / 2);
    setColour(cr, colour, alpha);
    GlyphCheck::showText(cr, text);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points)
{
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -kPi / 2 + i * kPi / points;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The card's own picture: a Twemoji SVG or one of our own drawings, in
// the square of side `size` centred on (cx, cy), smaller by its scale and
// then standing on the square's bottom.
bool thingPicture(cairo_t* cr, const PictureEntry& entry, double cx, double cy, double size)
{
    const double drawn = size * entry.pictureScale;
    const double y = cy + (size - drawn) / 2;
    if (entry.pictureFile.empty())
        return OwnPictures::draw(cr, entry.picture.substr(6), cx, y, drawn);
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(entry.pictureFile.c_str(), &error);
    if (!svg) {
        g_clear_error(&error);
        return false;
    }
    const RsvgRectangle viewport = {cx - drawn / 2, y - drawn / 2, drawn, drawn};
    const bool ok = rsvg_handle_render_document(svg, cr, &viewport, &error);
    g_clear_error(&error);
    g_object_unref(svg);
    return ok;
}

// The theme's emblem in a circle of radius r.
bool emblem(cairo_t* cr, const PictureEntry& entry, double cx, double cy, double r)
{
    const Rgb& tint = entry.tint;
    const std::string& kind = entry.emblem;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColour(cr, entry.color.lighter(0.82));
    cairo_fill(cr);
    if (kind == "picture")
        return thingPicture(cr, entry, cx, cy, r * 1.9);
    if (kind == "swatch") {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
        setColour(cr, tint);
        cairo_fill_preserve(cr);
        setColour(cr, Rgb{0.3, 0.3, 0.3});
        cairo_set_line_width(cr, r * 0.06);
        cairo_stroke(cr);
    } else if (kind == "dots") {
        // As many dots as the card's number, in rows of up to five.
        const int count = std::max(1, entry.count);
        const int perRow = count > 5 ? 5 : count;
        const int rows = (count + perRow - 1) / perRow;
        const double step = r * 1.4 / std::max(perRow, 2);
        const double dot = std::min(step * 0.42, r * 0.2);
        setColour(cr, tint);
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow, col = i % perRow;
            const int inRow = std::min(perRow, count - row * perRow);
            const double x = cx + (col - (inRow - 1) / 2.0) * step;
            const double y = cy + (row - (rows - 1) / 2.0) * step * 1.2;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, dot, 0, 2 * kPi);
            cairo_fill(cr);
        }
    } else {
        return false;
    }
    return true;
}

// A square writing grid with the character in it, as exercise books have.
void writingGrid(cairo_t* cr, const PictureEntry& entry, double cx, double cy, double half)
{
    cairo_rectangle(cr, cx - half, cy - half, 2 * half, 2 * half);
    setColour(cr, Rgb{1, 1, 1});
    cairo_fill_preserve(cr);
    setColour(cr, entry.color);
    cairo_set_line_width(cr, half * 0.04);
    cairo_stroke(cr);
    const double dashes[] = {half * 0.06, half * 0.05};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, half * 0.015);
    cairo_move_to(cr, cx - half, cy);
    cairo_line_to(cr, cx + half, cy);
    cairo_move_to(cr, cx, cy - half);
    cairo_line_to(cr, cx, cy + half);
    cairo_move_to(cr, cx - half, cy - half);
    cairo_line_to(cr, cx + half, cy + half);
    cairo_move_to(cr, cx + half, cy - half);
    cairo_line_to(cr, cx - half, cy + half);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    centredText(cr, entry.label, cx, cy, half * 1.5, half * 1.8, Rgb{0.1, 0.1, 0.1}, false);
}

bool drawCard(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double border = std::min(w, h) * 0.045;
    roundedRect(cr, 0, 0, w, h, std::min(w, h) * 0.12);
    setColour(cr, entry.color);
    cairo_fill(cr);
    roundedRect(cr, border, border, w - 2 * border, h - 2 * border, std::min(w, h) * 0.09);
    setColour(cr, Rgb{1.0, 0.99, 0.96});
    cairo_fill(cr);
    if (entry.emblem == "grid") {
        writingGrid(cr, entry, w / 2, h * 0.4, h * 0.27);
        centredText(cr, entry.caption, w / 2, h * 0.82, h * 0.12, w * 0.84, entry.color.darker(0.35));
        return true;
    }
    const bool drawn = emblem(cr, entry, w / 2, h * 0.3, h * 0.2);
    centredText(cr, entry.note, w / 2, h * 0.545, h * 0.065, w * 0.84, entry.color.darker(0.3), false);
    centredText(cr, entry.label, w / 2, h * 0.69, h * 0.16, w * 0.86, Rgb{0.12, 0.12, 0.12});
    centredText(cr, entry.caption, w / 2, h * 0.865, h * 0.075, w * 0.84, entry.color.darker(0.35), false);
    return drawn;
}

// One pinyin spelling on the four lines of a pinyin copybook: the letters'
// x-height fills the middle band and their baseline lies on the third line,
// so ascenders (b d f h k l t) reach into the top band, descenders (g p q y)
// into the bottom band, and tone marks stand above the letters. Letters too
// wide for the card are set smaller on the same baseline. The frame is square,
// so that a JPEG (which has no transparent corners) shows no white corners on
// the screens' colours.
void drawSyllable(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double m = std::min(w, h);
    const double frame = m * 0.04;
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, entry.color);
    cairo_fill(cr);
    cairo_rectangle(cr, frame, frame, w - 2 * frame, h - 2 * frame);
    setColour(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    const double band = h * 0.26, top = (h - 3 * band) / 2, baseline = top + 2 * band;
    cairo_set_line_width(cr, std::max(1.0, m * 0.008));
    setColour(cr, entry.color.lighter(0.5));
    for (int line = 0; line < 4; ++line) {
        cairo_move_to(cr, w * 0.06, top + line * band);
        cairo_line_to(cr, w * 0.94, top + line * band);
    }
    cairo_stroke(cr);
    if (entry.label.empty())
        return;

    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t x;
    cairo_text_extents(cr, "x", &x);
    double size = 100 * band / x.height;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, entry.label.c_str(), &ink);
    // Kept inside the card: across within the lines' length less a clear
    // margin at each end (a wide spelling such as "yuan" would otherwise
    // reach the frame), above within the frame, below on the bottom line.
    const double across = w * 0.76 / ink.width;
    const double above = (baseline - frame * 1.5) / -ink.y_bearing;
    const double below = ink.y_bearing + ink.height > 0 ? band / (ink.y_bearing + ink.height) : 1.0;
    const double fit = std::min({1.0, across, above, below});
    if (fit < 1.0) {
        size *= fit;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, entry.label.c_str(), &ink);
    }
    cairo_move_to(cr, w / 2 - ink.x_bearing - ink.width / 2, baseline);
    setColour(cr, entry.color.darker(0.35));
    GlyphCheck::showText(cr, entry.label);
}

// An example word: the picture of its thing (when it has one) beside the
// word's pinyin over its characters, on a card of the group's colour; false
// when the picture cannot be drawn.
bool drawWord(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double border = h * 0.05;
    roundedRect(cr, 0, 0, w, h, h * 0.16);
    setColour(cr, entry.color);
    cairo_fill(cr);
    roundedRect(cr, border, border, w - 2 * border, h - 2 * border, h * 0.12);
    setColour(cr, Rgb{1.0, 0.99, 0.96});
    cairo_fill(cr);
    double left = border, right = w - border;
    bool drawn = true;
    if (!entry.emblem.empty()) {
        drawn = emblem(cr, entry, border + h * 0.45, h / 2, h * 0.36);
        left = border + h * 0.85;
    }
    const double cx = (left + right) / 2, width = (right - left) * 0.9;
    centredText(cr, entry.note, cx, h * 0.3, h * 0.2, width, entry.color.darker(0.3), false);
    centredText(cr, entry.label, cx, h * 0.66, h * 0.36, width, Rgb{0.12, 0.12, 0.12});
    return drawn;
}

// "k/n" names step k of an n-frame burst; anything else the full burst.
double burstProgress(const std::string& label)
{
    int k = 0, n = 0;
    if (std::sscanf(label.c_str(), "%d/%d", &k, &n) == 2 && n > 0 && k >= 1 && k <= n) {
        return static_cast<double>(k) / n;
    }
    return 1.0;
}

void drawFrame(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double p = burstProgress(entry.label);
    const double cx = w / 2, cy = h / 2, full = std::min(w, h) / 2 * 0.95;
    const double radius = full * (0.3 + 0.7 * p);
    const double alpha = 1.0 - 0.55 * p;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.85, 0, 2 * kPi);
    setColour(cr, entry.color, alpha);
    cairo_set_line_width(cr, full * 0.1);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + p * 0.4;
        cairo_new_path(cr);
        star(cr, cx + radius * std::cos(a), cy + radius * std::sin(a), full * 0.12, full * 0.05, 4);
        setColour(cr, entry.color.lighter(0.3), alpha);
        cairo_fill(cr);
    }
}

void drawBackground(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = entry.color.lighter(0.6), bottom = entry.color.lighter(0.15);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // A few soft bubbles so the ground does not look empty.
    const double bubbles[5][3] = {
        {0.12, 0.18, 0.09}, {0.85, 0.3, 0.13}, {0.2, 0.7, 0.11}, {0.78, 0.82, 0.08}, {0.5, 0.5, 0.06}};
    for (const auto& b : bubbles) {
        cairo_new_path(cr);
        cairo_arc(cr, w * b[0], h * b[1], std::min(w, h) * b[2], 0, 2 * kPi);
        setColour(cr, Rgb{1, 1, 1}, 0.18);
        cairo_fill(cr);
    }
    centredText(cr, entry.label, w / 2, std::min(h * 0.04, 24.0) + 4, std::min(h * 0.04, 24.0), w * 0.9,
                entry.color.darker(0.5), false, 0.55);
}

// A dark tab from the left edge, 12 % to 18 % down and 38 % across: the
// ground of the white title that a screen writes at (12 %, 85 %) of the window.
void drawTitleTab(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double top = h * 0.12, height = h * 0.06, r = height * 0.4;
    roundedRect(cr, -r, top, w * 0.38 + r, height, r);
    setColour(cr, entry.color.darker(0.55));
    cairo_fill(cr);
}

void drawButton(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double r = std::min(w, h) * 0.28, lift = h * 0.08;
    roundedRect(cr, 0, lift, w, h - lift, r);
    setColour(cr, entry.color.darker(0.3));
    cairo_fill(cr);
    roundedRect(cr, 0, 0, w, h - lift, r);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h - lift);
    const Rgb top = entry.color.lighter(0.35);
    cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(face, 1, entry.color.r, entry.color.g, entry.color.b);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    centredText(cr, entry.label, w / 2, (h - lift) / 2, (h - lift) * 0.5, w * 0.84, textOn(entry.color));
}

// A row of tiles, one per "kind:#rrggbb" word of the label, `count` pixels apart.
void drawTileset(cairo_t* cr, const PictureEntry& entry, double h)
{
    const int count = static_cast<int>(std::count(entry.label.begin(), entry.label.end(), ' ')) + 1;
    const double spacing = entry.count;
    const double side = (entry.width - spacing * (count - 1)) / count;
    double x = 0;
    std::size_t pos = 0;
    const std::string& words = entry.label;
    while (pos < words.size()) {
        std::size_t end = words.find(' ', pos);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(pos, end - pos);
        const std::size_t colon = word.find(':');
        Rgb colour = entry.color;
        if (colon != std::string::npos)
            Rgb::parse(word.substr(colon + 1), colour);
        ThingPainter::paint(cr, word.substr(0, colon), colour, x, 0, side, h);
        x += side + spacing;
        pos = end + 1;
    }
}

// A rounded panel in the entry's colour with a lighter inner rim.
void drawPanel(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double m = std::min(w, h);
    roundedRect(cr, 0, 0, w, h, m * 0.14);
    setColour(cr, entry.color);
    cairo_fill(cr);
    roundedRect(cr, m * 0.04, m * 0.04, w - m * 0.08, h - m * 0.08, m * 0.11);
    setColour(cr, entry.color.lighter(0.35));
    cairo_set_line_width(cr, std::max(1.0, m * 0.02));
    cairo_stroke(cr);
}

// A game's result panel: its title in the upper part, over a lighter tray
// across the lower part where the game sets its round buttons (their centres
// at 73 % of the height).
void drawResultPanel(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double m = std::min(w, h);
    roundedRect(cr, 0, 0, w, h, m * 0.14);
    setColour(cr, entry.color);
    cairo_fill(cr);
    roundedRect(cr, w * 0.02, h * 0.56, w * 0.96, h * 0.34, m * 0.1);
    setColour(cr, entry.color.lighter(0.45));
    cairo_fill(cr);
    centredText(cr, entry.label, w / 2, h * 0.29, std::min(h * 0.16, 64.0), w * 0.86, textOn(entry.color));
}

// A round button with its label, drawn in the middle 74 % of the picture and
// clear around it, so that buttons set closer than their pictures' size keep
// a gap and stay inside the panel they sit on.
void drawRoundKey(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double r = std::min(w, h) / 2 * 0.74;
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    setColour(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, r * 0.88, 0, 2 * kPi);
    setColour(cr, entry.color);
    cairo_fill(cr);
    centredText(cr, entry.label, w / 2, h / 2, r * 0.64, r * 1.6, textOn(entry.color));
}

// A program slot's row: a panel with a dashed drop well of `entry.count`
// pixels in its middle, where a dropped command is taken.
void drawSlot(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    drawPanel(cr, entry, w, h);
    const double well = entry.count, inset = h * 0.1;
    roundedRect(cr, (w - well) / 2, inset, well, h - 2 * inset, h * 0.12);
    setColour(cr, Rgb{1, 1, 1});
    cairo_fill_preserve(cr);
    const double dashes[] = {h * 0.1, h * 0.06};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, std::max(2.0, h * 0.06));
    setColour(cr, entry.color.darker(0.45));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A panel `band` pixels high across the picture's middle, clear above and
// below, so that its neighbours, or the edge it is laid to, show.
void drawBand(cairo_t* cr, const PictureEntry& entry, double w, double h, double band)
{
    cairo_save(cr);
    cairo_translate(cr, 0, (h - band) / 2);
    drawPanel(cr, entry, w, band);
    cairo_restore(cr);
}

// An icon's ground: a disc of the entry's colour in a white ring.
void iconDisc(cairo_t* cr, const PictureEntry& entry, double w, double h)
{
    const double m = std::min(w, h);
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, m / 2, 0, 2 * kPi);
    setColour(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, m / 2 * 0.88, 0, 2 * kPi);
    setColour(cr, entry.color);
    cairo_fill(cr);
}

// A cross of two round-ended strokes through (cx, cy), each arm reaching
// `arm` across and down: the "wrong" mark, drawn because the fonts at hand
// have no ✗.
void drawCross(cairo_t* cr, const Rgb& colour, double cx, double cy, double arm, double width)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx - arm, cy - arm);
    cairo_line_to(cr, cx + arm, cy + arm);
    cairo_move_to(cr, cx + arm, cy - arm);
    cairo_line_to(cr, cx - arm, cy + arm);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colour);
    cairo_stroke(cr);
}

// False when a card's or an entry's picture cannot be drawn.
bool drawPicture(cairo_t* cr, const PictureEntry& entry)
{
    const double w = entry.width, h = entry.height, m = std::min(w, h);
    const std::string& style = entry.style;
    if (style == "card")
        return drawCard(cr, entry, w, h);
    if (style == "syllable") {
        drawSyllable(cr, entry, w, h);
    } else if (style == "word") {
        if (!drawWord(cr, entry, w, h))
            return false;
    } else if (style == "panel") {
        drawPanel(cr, entry, w, h);
        centredText(cr, entry.label, w / 2, h / 2, std::min(h * 0.4, 48.0), w * 0.86, textOn(entry.color));
    } else if (style == "inset") {
        drawBand(cr, entry, w, h, h * 0.84);
    } else if (style == "hud") {
        // The game frame writes its white number at the right half of this icon,
        // so the title keeps to the left and a dark well carries the number.
        drawPanel(cr, entry, w, h);
        centredText(cr, entry.label, w * 0.25, h / 2, std::min(h * 0.4, 48.0), w * 0.4, textOn(entry.color));
        roundedRect(cr, w * 0.48, h * 0.14, w * 0.48, h * 0.72, h * 0.14);
        setColour(cr, Rgb{0.18, 0.2, 0.24});
        cairo_fill(cr);
    } else if (style == "entry") {
        drawPanel(cr, entry, w, h);
        // The thing on a light disc, so that it stands out from any panel colour.
        const double side = std::min(w * 0.74, h * 0.52);
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h * 0.42, side * 0.58, 0, 2 * kPi);
        setColour(cr, entry.color.lighter(0.82));
        cairo_fill(cr);
        if (!thingPicture(cr, entry, w / 2, h * 0.42, side * 0.86))
            return false;
        centredText(cr, entry.label, w / 2, h * 0.82, std::min(h * 0.1, 60.0), w * 0.86, textOn(entry.color));
    } else if (style == "button") {
        drawButton(cr, entry, w, h);
    } else if (style == "result") {
        drawResultPanel(cr, entry, w, h);
    } else if (style == "key") {
        drawRoundKey(cr, entry, w, h);
    } else if (style == "slot") {
        drawSlot(cr, entry, w, h);
    } else if (style == "band") {
        drawBand(cr, entry, w, h, entry.count);
    } else if (style == "background") {
        drawBackground(cr, entry, w, h);
    } else if (style == "tabbed") {
        drawBackground(cr, entry, w, h);
        drawTitleTab(cr, entry, w, h);
    } else if (style == "letter" || style == "digit") {
        roundedRect(cr, 0, 0, w, h, m * 0.2);
        setColour(cr, entry.color);
        cairo_fill(cr);
        centredText(cr, entry.label, w / 2 + m * 0.03, h / 2 + m * 0.03, m * 0.72, w * 0.86, entry.color.darker(0.45));
        centredText(cr, entry.label, w / 2, h / 2, m * 0.72, w * 0.86, Rgb{1, 1, 1});
    } else if (style == "icon") {
        iconDisc(cr, entry, w, h);
        centredText(cr, entry.label, w / 2, h / 2, m * 0.32, m * 0.72, textOn(entry.color));
    } else if (style == "cross") {
        iconDisc(cr, entry, w, h);
        drawCross(cr, textOn(entry.color), w / 2, h / 2, m * 0.14, m * 0.065);
    } else if (style == "dot") {
        cairo_arc(cr, w / 2, h / 2, m / 2, 0, 2 * kPi);
        setColour(cr, entry.color);
        cairo_fill(cr);
    } else if (style == "frame") {
        drawFrame(cr, entry, w, h);
    } else if (style == "thing") {
        const double k = entry.pictureScale;
        ThingPainter::paint(cr, entry.label, entry.color, w * (1 - k) / 2, h * (1 - k) / 2, w * k, h * k);
    } else if (style == "tileset") {
        drawTileset(cr, entry, h);
    } else if (style == "dim") {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, entry.color, 160.0 / 255.0);
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, entry.color);
        cairo_fill(cr);
        centredText(cr, entry.label, w / 2, h / 2, std::min(h * 0.4, 40.0), w * 0.86, textOn(entry.color));
    }
    return true;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Writes the surface as a baseline JPEG, laid on white (JPEG has no alpha).
bool writeJpeg(cairo_surface_t* surface, const std::string& path)
{
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        // Cairo keeps premultiplied native-endian ARGB; adding white's share undoes it.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixels[x];
            const unsigned a = p >> 24;
            row[x * 3] = static_cast<unsigned char>(((p >> 16) & 0xff) + 255 - a);
            row[x * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xff) + 255 - a);
            row[x * 3 + 2] = static_cast<unsigned char>((p & 0xff) + 255 - a);
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

}  // namespace

bool PictureDrawer::draw(const PictureEntry& entry, const std::string& path, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
    cairo_t* cr = cairo_create(surface);
    bool ok = true;
    std::string missing;
    {
        GlyphCheck glyphs(cr);
        ok = drawPicture(cr, entry);
        for (const std::string& problem : glyphs.problems())
            missing += (missing.empty() ? "" : "; ") + problem;
    }
    cairo_surface_flush(surface);
    ok = ok && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (!missing.empty()) {
        error = entry.name + ": " + missing;
        ok = false;
    } else if (!ok) {
        error = "cannot draw " + entry.name;
    }
    if (ok) {
        AtomicFile file(path);
        const bool written =
            endsWith(entry.name, ".jpg")
                ? writeJpeg(surface, file.temporaryPath())
                : cairo_surface_write_to_png(surface, file.temporaryPath().c_str()) == CAIRO_STATUS_SUCCESS;
        ok = written && file.commit();
        if (!ok)
            error = "cannot write " + entry.name;
    }
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace packgen
