#pragma once
// Cairo draws a character its font lacks as an empty box, and says nothing.
// A GlyphCheck rides on the cairo context of one picture: each text drawn
// through showText() is first looked up in the font the context has
// selected, and a text with a character that font lacks is noted, so that
// the picture fails instead of showing a box.

#include <string>
#include <vector>

#include <cairo.h>

namespace packgen {

class GlyphCheck {
public:
    // Checks the texts drawn on `cr` through showText() while it lives.
    explicit GlyphCheck(cairo_t* cr);
    ~GlyphCheck();
    GlyphCheck(const GlyphCheck&) = delete;
    GlyphCheck& operator=(const GlyphCheck&) = delete;

    // One line per text drawn with a character its font lacks, naming the
    // text, the characters and the font; empty when every glyph was there.
    const std::vector<std::string>& problems() const { return m_problems; }

    // Draws `text` at the current point as cairo_show_text does, first noting
    // on the check attached to `cr` (when one is) each of its characters that
    // the current font lacks.
    static void showText(cairo_t* cr, const std::string& text);

private:
    cairo_t* m_cr;
    std::vector<std::string> m_problems;
};

}  // namespace packgen
