#pragma once
// Text to pixels with SDL_ttf. Every font name maps to one sans face (Latin
// and pinyin tone marks) found through fontconfig; characters it lacks are
// drawn with a CJK face. Fonts are opened once per pixel size.

#include <map>
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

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
    // The sans and CJK font files in use (empty when none was found).
    const std::string& sansFile() const { return m_sans.file; }
    const std::string& cjkFile() const { return m_cjk.file; }

private:
    struct FontFile {
        std::string file;
        int index = 0;
    };
    struct FontPair {
        TTF_Font* sans = nullptr;
        TTF_Font* cjk = nullptr;
    };
    // A stretch of one line drawn with one font.
    struct Run {
        TTF_Font* font = nullptr;
        std::string utf8;
    };

    FontPair fontsForSize(int pixels);
    FontPair fontsFor(const TextStyle& style);
    // Draws `utf8` into `out`; with `laidOut`, also gives the lines with every caret stop.
    bool draw(const std::string& utf8, const TextStyle& style, Image& out, std::vector<TextLineBox>* laidOut);
    // The boxes of the lines `ranges` of `text` and the size of the image
    // holding them; without everyStop each line's caretX holds only its start
    // and its end.
    std::vector<TextLineBox> placeLines(const std::u32string& text, const std::vector<LineRange>& ranges,
                                        const TextStyle& style, const FontPair& fonts, bool everyStop,
                                        int& imageWidth, int& imageHeight) const;
    // Ascent and height of one line: those of the tallest face it uses.
    void lineMetrics(const std::u32string& line, const FontPair& fonts, int& ascent, int& height) const;
    // `text` and its lines `ranges` cut to the lines that fit the style's box,
    // the last ending in "…"; nothing changes when they all fit.
    void cutToBox(std::u32string& text, std::vector<LineRange>& ranges, const TextStyle& style,
                  const FontPair& fonts) const;
    std::vector<Run> splitRuns(const std::u32string& line, const FontPair& fonts) const;
    float measure(const std::u32string& line, const FontPair& fonts) const;

    bool m_fontconfigStarted = false;
    FontFile m_sans;
    FontFile m_cjk;
    std::map<int, FontPair> m_fonts;
};

}  // namespace platform::sdl
