#pragma once
// Text to pixels with SDL_ttf. Every font name maps to one sans face (Latin
// and pinyin tone marks) found through fontconfig; characters it lacks are
// drawn with a face that has them (CJK, colour emoji, any installed one),
// and one replacement mark stands for a character no face has.

#include <string>

#include "platform/render/TextLayout.h"
#include "platform/render/TextRasterizer.h"
#include "platform/sdl/SdlFontFaces.h"
#include "platform/sdl/SdlTextRuns.h"

namespace platform::sdl {

class SdlTextRasterizer : public TextRasterizer {
public:
    // Finds the font files; TTF_Init must have succeeded.
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    bool rasterize(const std::string& utf8, const TextStyle& style, Image& out) override;
    bool rasterize(const std::string& utf8, const TextStyle& style, Image& out,
                   std::vector<TextLineBox>& lines) override;
    // The faces text is drawn with.
    const SdlFontFaces& faces() const { return m_faces; }

private:
    // Sets the faces to the style's size; false when no font can be opened.
    bool useSizeOf(const TextStyle& style);
    // Draws `utf8` into `out`; with `laidOut`, also gives the lines with every caret stop.
    bool draw(const std::string& utf8, const TextStyle& style, Image& out, std::vector<TextLineBox>* laidOut);
    // The boxes of the lines `ranges` of `text` and the size of the image
    // holding them; without everyStop each line's caretX holds only its start
    // and its end.
    std::vector<TextLineBox> placeLines(const std::u32string& text, const std::vector<LineRange>& ranges,
                                        const TextStyle& style, bool everyStop, int& imageWidth,
                                        int& imageHeight) const;
    // Ascent and height of one line: those of the tallest face it uses.
    void lineMetrics(const std::u32string& line, int& ascent, int& height) const;
    // `text` and its lines `ranges` cut to the lines that fit the style's box,
    // the last ending in "…"; nothing changes when they all fit.
    void cutToBox(std::u32string& text, std::vector<LineRange>& ranges, const TextStyle& style) const;
    float measure(const std::u32string& line) const;

    SdlFontFaces m_faces;
    SdlTextRuns m_runs{m_faces};
};

}  // namespace platform::sdl
