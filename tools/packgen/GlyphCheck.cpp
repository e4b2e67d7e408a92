/*
 * Looks up each character of a drawn text in the context's current font and notes the ones without
 * a glyph. The constructor hangs the check on the cairo context as user data, the static
 * showText() finds it there from the context alone, and the destructor takes it off again. The
 * context must therefore outlive the check.
 */
#include "tools/packgen/GlyphCheck.h"

#include <cstdio>

#include <cairo-ft.h>

#include "tools/packgen/Utf8.h"

namespace packgen {

namespace {

// Cairo tells user data apart by the key's address, so there must be just one such object; its
// content does not matter.
const cairo_user_data_key_t kCheckKey = {};

// The face the font name resolved to ("Noto Sans CJK SC Bold"), which need
// not be the one asked for when fontconfig stood in another.
std::string fontName(cairo_scaled_font_t* font)
{
    std::string name;
    if (cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT) {
        // The lock must be paired with the unlock, and the names are copied into `name` while the
        // face is still held.
        if (FT_Face face = cairo_ft_scaled_font_lock_face(font)) {
            name = std::string(face->family_name ? face->family_name : "?") + " " +
                   (face->style_name ? face->style_name : "");
            cairo_ft_scaled_font_unlock_face(font);
        }
    }
    cairo_font_face_t* asked = cairo_scaled_font_get_font_face(font);
    if (name.empty() && cairo_font_face_get_type(asked) == CAIRO_FONT_TYPE_TOY) {
        name = cairo_toy_font_face_get_family(asked);
    }
    return name.empty() ? "the selected font" : name;
}

// Cairo gives glyph 0, the font's "missing" glyph, for a character it lacks.
bool hasGlyph(cairo_scaled_font_t* font, const std::string& character)
{
    // A null pointer makes cairo allocate the glyph array, which is why it is freed below, also
    // after a failure.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
        font, 0, 0, character.data(), static_cast<int>(character.size()), &glyphs, &count, nullptr, nullptr, nullptr);
    bool found = status == CAIRO_STATUS_SUCCESS && count > 0;
    for (int i = 0; found && i < count; ++i)
        found = glyphs[i].index != 0;
    cairo_glyph_free(glyphs);
    return found;
}

std::string codePointName(const std::string& character)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", Utf8::codePoint(character));
    return buffer;
}

}  // namespace

GlyphCheck::GlyphCheck(cairo_t* cr) : m_cr(cr)
{
    // No destroy function is given: the context only points to the check and does not own it.
    cairo_set_user_data(cr, &kCheckKey, this, nullptr);
}

GlyphCheck::~GlyphCheck()
{
    cairo_set_user_data(m_cr, &kCheckKey, nullptr, nullptr);
}

void GlyphCheck::showText(cairo_t* cr, const std::string& text)
{
    auto* check = static_cast<GlyphCheck*>(cairo_get_user_data(cr, &kCheckKey));
    if (check) {
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
        std::string missing;
        for (const std::string& c : Utf8::characters(text)) {
            if (hasGlyph(font, c))
                continue;
            missing += (missing.empty() ? "" : ", ") + c + " (" + codePointName(c) + ")";
        }
        if (!missing.empty()) {
            check->m_problems.push_back("the text \"" + text + "\" has " + missing + ", which the font " +
                                        fontName(font) + " lacks");
        }
    }
    // The text is drawn even when glyphs are missing; the caller learns of them from problems().
    cairo_show_text(cr, text.c_str());
}

}  // namespace packgen
