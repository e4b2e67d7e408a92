#pragma once
// One line of text cut into runs that are each drawn one way: glyphs of one
// outline face, one colour bitmap glyph scaled to the text's size, blank space
// (a tab, or nothing for an invisible format character) or a drawn box where
// no face has even the replacement character. Widths are whole pixels, and a
// line is drawn run after run at the widths measured, so caret stops taken
// from the widths of a line's beginnings fall where the characters are drawn.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlFontFaces.h"

namespace platform::sdl {

struct TextRun {
    enum class Kind { GLYPHS, BITMAP, BLANK, BOX };
    Kind kind = Kind::GLYPHS;
    FontFace* face = nullptr;
    // What GLYPHS draws; for BITMAP its one character.
    std::u32string drawn;
    int width = 0;
};

class SdlTextRuns {
public:
    // A tab advances as far as this many spaces.
    static constexpr int TAB_SPACES = 4;

    // Uses `faces` at the size they are set to when each call is made.
    explicit SdlTextRuns(SdlFontFaces& faces) : m_faces(faces) {}

    // The runs of `line` (no '\n' inside); empty when no font can be opened.
    std::vector<TextRun> split(const std::u32string& line) const;
    // The width of `line` in pixels.
    int measure(const std::u32string& line) const;
    // Ascent and height of a line of these runs: those of the tallest run (an
    // empty line: those of the main face).
    void lineMetrics(const std::vector<TextRun>& runs, int& ascent, int& height) const;
    // Draws `run` with its left edge at x on the baseline, in `color` (a
    // colour glyph keeps its colours and takes the colour's alpha).
    void draw(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const;

private:
    // The run a character that no run can join starts.
    TextRun runFor(char32_t c) const;
    // The mark shown for a character no installed face has.
    TextRun replacementRun() const;
    void drawGlyphs(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const;
    void drawBitmap(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const;
    void drawBox(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const;
    // A bitmap face's size at the current text size: `strikeValue` scaled.
    int scaled(const FontFace& face, int strikeValue) const;

    SdlFontFaces& m_faces;
};

}  // namespace platform::sdl
