/*
 * Turns UTF-8 text into an RGBA image. The constructor asks fontconfig for two font files; each
 * pixel size then opens its pair of faces once and keeps it in m_fonts until destruction. Drawing
 * decodes the text, breaks it into lines, cuts them to the box if asked, places them and copies in
 * each run of characters that share a font. Line breaking, caret stops and run advances all take
 * their widths from SDL_ttf's sizing of such runs, so they must keep using the same split.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace platform::sdl {

namespace {

constexpr const char* SANS_FAMILY = "Liberation Sans";
constexpr const char* CJK_FAMILY = "Noto Sans CJK SC";

// The file fontconfig picks for `family`; empty when fontconfig has none.
std::string matchFont(const char* family, const char* lang, int& index)
{
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern)
        return file;
    if (lang)
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    // Both substitutions must come before FcFontMatch: they apply the configured rules and fill in
    // the defaults that matching relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // fontconfig returns the nearest font it has, so the file may belong to another family than
    // the one asked for.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        // One file may hold several faces; the index tells which of them to open.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch)
            index = 0;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer()
{
    // The result is kept so that the destructor calls FcFini only after a successful start.
    // Without one both file names stay empty, and drawing any non-empty text returns false.
    m_fontconfigStarted = FcInit();
    if (m_fontconfigStarted) {
        m_sans.file = matchFont(SANS_FAMILY, nullptr, m_sans.index);
        m_cjk.file = matchFont(CJK_FAMILY, "zh-cn", m_cjk.index);
    }
}

SdlTextRasterizer::~SdlTextRasterizer()
{
    for (auto& [size, fonts] : m_fonts) {
        // Both pointers name the same font when one face was missing, and a font may be closed
        // only once.
        if (fonts.cjk && fonts.cjk != fonts.sans)
            TTF_CloseFont(fonts.cjk);
        if (fonts.sans)
            TTF_CloseFont(fonts.sans);
    }
    // Nothing else in the program asks fontconfig; its configuration would
    // otherwise stay allocated until exit.
    if (m_fontconfigStarted)
        FcFini();
}

SdlTextRasterizer::FontPair SdlTextRasterizer::fontsForSize(int pixels)
{
    auto it = m_fonts.find(pixels);
    if (it != m_fonts.end())
        return it->second;
    FontPair fonts;
    if (!m_sans.file.empty())
        fonts.sans = TTF_OpenFontIndex(m_sans.file.c_str(), pixels, m_sans.index);
    if (!m_cjk.file.empty())
        fonts.cjk = TTF_OpenFontIndex(m_cjk.file.c_str(), pixels, m_cjk.index);
    // With one face missing the other draws everything it can.
    if (!fonts.sans)
        fonts.sans = fonts.cjk;
    if (!fonts.cjk)
        fonts.cjk = fonts.sans;
    // After the fallbacks above, sans is null only when neither face opened. Such a size is not
    // stored, so the next request tries to open the files again.
    if (fonts.sans)
        m_fonts.emplace(pixels, fonts);
    return fonts;
}

// Needs both fonts to be non-null, which the fallbacks in fontsForSize ensure once sans is set.
std::vector<SdlTextRasterizer::Run> SdlTextRasterizer::splitRuns(const std::u32string& line,
                                                                 const FontPair& fonts) const
{
    std::vector<Run> runs;
    for (char32_t c : line) {
        const bool sansHasIt = TTF_GlyphIsProvided32(fonts.sans, Uint32(c)) != 0;
        // The sans face wins when it has the character and also when neither face has it. If sans
        // lacks only the middle character of "a中b", the result is three runs: "a" in sans, "中" in
        // CJK, "b" in sans.
        TTF_Font* font = sansHasIt || !TTF_GlyphIsProvided32(fonts.cjk, Uint32(c)) ? fonts.sans : fonts.cjk;
        if (runs.empty() || runs.back().font != font)
            runs.push_back(Run{font, std::string()});
        runs.back().utf8 += TextLayout::encodeUtf8(std::u32string(1, c));
    }
    return runs;
}

// Adds up the widths of the runs, each sized on its own; a run that SDL_ttf cannot size adds
// nothing.
float SdlTextRasterizer::measure(const std::u32string& line, const FontPair& fonts) const
{
    int total = 0;
    for (const Run& run : splitRuns(line, fonts)) {
        int w = 0;
        if (TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, nullptr) == 0)
            total += w;
    }
    return float(total);
}

SdlTextRasterizer::FontPair SdlTextRasterizer::fontsFor(const TextStyle& style)
{
    // Fonts are opened at whole pixel sizes of at least 1: a size of 17.6 gives 18, and 0.2 gives
    // 1.
    return fontsForSize(std::max(1, int(std::lround(style.fontSize))));
}

void SdlTextRasterizer::lineMetrics(const std::u32string& line, const FontPair& fonts, int& ascent, int& height) const
{
    // A line is as tall as the tallest face it uses; an empty one as the sans face.
    ascent = TTF_FontAscent(fonts.sans);
    height = TTF_FontLineSkip(fonts.sans);
    // The two maxima are taken separately, so ascent and height may come from different faces.
    // Starting from the sans values keeps a line of CJK characters alone from being shorter than a
    // sans line.
    for (const Run& run : splitRuns(line, fonts)) {
        ascent = std::max(ascent, TTF_FontAscent(run.font));
        height = std::max(height, TTF_FontLineSkip(run.font));
    }
}

void SdlTextRasterizer::cutToBox(std::u32string& text, std::vector<LineRange>& ranges, const TextStyle& style,
                                 const FontPair& fonts) const
{
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    std::vector<std::u32string> lines;
    for (const LineRange& range : ranges)
        lines.push_back(text.substr(range.begin, range.end - range.begin));
    std::size_t fitting = 0;
    // Counts the lines from the top whose heights together stay within the box: with lines of 20
    // and a box of 50, two fit (40), as a third would reach 60.
    for (int used = 0; fitting < lines.size(); ++fitting) {
        int ascent = 0;
        int height = 0;
        lineMetrics(lines[fitting], fonts, ascent, height);
        if (used + height > boxH)
            break;
        used += height;
    }
    if (fitting == lines.size())
        return;
    TextLayout::cutWithEllipsis(lines, fitting, float(boxW),
                                [&](const std::u32string& piece) { return measure(piece, fonts); });
    // Every kept line fits the width, so each stays one line of the text they join into.
    text.clear();
    ranges.clear();
    // The ranges must index the joined text, with the newlines outside them: "ab" and "cd" become
    // "ab\ncd" with the ranges 0 to 2 and 3 to 5.
    for (const std::u32string& line : lines) {
        if (!ranges.empty())
            text += U'\n';
        ranges.push_back(LineRange{text.size(), text.size() + line.size()});
        text += line;
    }
}

// Works in two passes. The first stacks the lines from the top with their left ends at zero,
// collecting caret stops and the size of the whole text. The second can start only once the image
// size is known, and shifts every box by its alignment.
std::vector<TextLineBox> SdlTextRasterizer::placeLines(const std::u32string& text,
                                                       const std::vector<LineRange>& ranges, const TextStyle& style,
                                                       const FontPair& fonts, bool everyStop, int& imageWidth,
                                                       int& imageHeight) const
{
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    std::vector<TextLineBox> boxes;
    int textW = 0;
    int textH = 0;
    for (const LineRange& range : ranges) {
        const std::u32string line = text.substr(range.begin, range.end - range.begin);
        TextLineBox box;
        box.begin = range.begin;
        box.end = range.end;
        int ascent = 0;
        int height = 0;
        lineMetrics(line, fonts, ascent, height);
        box.top = float(textH);
        box.height = float(height);
        box.baseline = float(textH + ascent);
        // Caret stops from the widths of the line's beginnings, as the line breaking measured them.
        for (std::size_t k = everyStop ? 0 : line.size(); k <= line.size(); ++k)
            box.caretX.push_back(float(std::lround(measure(line.substr(0, k), fonts))));
        // The loop above measured just the full width here, so the start is added. Thus caretX has
        // a front and a back in both modes, even for an empty line, and the code below and in draw
        // reads them unchecked.
        if (!everyStop)
            box.caretX.insert(box.caretX.begin(), 0.f);
        textW = std::max(textW, int(box.caretX.back()));
        textH += height;
        boxes.push_back(std::move(box));
    }
    // Each side is decided on its own: a box side above zero fixes it, otherwise the text does,
    // with at least one pixel.
    imageWidth = boxW > 0 ? boxW : std::max(1, textW);
    imageHeight = boxH > 0 ? boxH : std::max(1, textH);
    // The shift is negative when the text is taller than the image: a height of 30 with 40 of
    // text, centred, gives -5. draw skips the rows that fall outside.
    float y = 0.f;
    if (style.vAlign == TextVAlignment::CENTER)
        y = float((imageHeight - textH) / 2);
    else if (style.vAlign == TextVAlignment::BOTTOM)
        y = float(imageHeight - textH);
    for (TextLineBox& box : boxes) {
        const float lineW = box.caretX.back();
        float x = 0.f;
        if (style.hAlign == TextHAlignment::CENTER)
            x = float((imageWidth - int(lineW)) / 2);
        else if (style.hAlign == TextHAlignment::RIGHT)
            x = float(imageWidth) - lineW;
        // The stops move with the line: 60 wide and right-aligned in an image of 100, stops from 0
        // to 60 become 40 to 100.
        for (float& stop : box.caretX)
            stop += x;
        box.top += y;
        box.baseline += y;
    }
    return boxes;
}

bool SdlTextRasterizer::rasterize(const std::string& utf8, const TextStyle& style, Image& out)
{
    // Without a list to fill, placeLines measures each whole line once instead of once per caret
    // stop.
    return draw(utf8, style, out, nullptr);
}

bool SdlTextRasterizer::rasterize(const std::string& utf8, const TextStyle& style, Image& out,
                                  std::vector<TextLineBox>& lines)
{
    // Cleared first, so a failed draw leaves no lines from an earlier text.
    lines.clear();
    return draw(utf8, style, out, &lines);
}

bool SdlTextRasterizer::draw(const std::string& utf8, const TextStyle& style, Image& out,
                             std::vector<TextLineBox>* laidOut)
{
    // Emptied at once, while the new pixels are built in a local image and moved in at the end;
    // when no font opens, the caller gets an empty image.
    out = Image();
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    // Empty text counts as success even without a font. It gives transparent pixels only when both
    // box sides are set.
    if (utf8.empty()) {
        if (boxW > 0 && boxH > 0) {
            out.width = boxW;
            out.height = boxH;
            out.rgba.assign(std::size_t(boxW) * std::size_t(boxH) * 4, 0);
        }
        // No pixels, but its one empty line still places a caret.
        const FontPair fonts = laidOut ? fontsFor(style) : FontPair();
        if (fonts.sans) {
            int width = 0;
            int height = 0;
            *laidOut = placeLines(std::u32string(), {LineRange{}}, style, fonts, true, width, height);
        }
        return true;
    }
    const FontPair fonts = fontsFor(style);
    if (!fonts.sans)
        return false;

    std::u32string text = TextLayout::decodeUtf8(utf8);
    std::vector<LineRange> ranges =
        TextLayout::breakLines(text, float(boxW), [&](const std::u32string& piece) { return measure(piece, fonts); });
    // The cut replaces both text and ranges, so it must come before placeLines. The begin and end
    // of the returned lines then count characters of the shortened text, not bytes of the input.
    if (style.ellipsis && boxH > 0)
        cutToBox(text, ranges, style, fonts);
    Image image;
    std::vector<TextLineBox> lines =
        placeLines(text, ranges, style, fonts, laidOut != nullptr, image.width, image.height);
    // Zero bytes are transparent, so pixels that no glyph covers need no further work.
    image.rgba.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLineBox& line : lines) {
        int x = int(line.caretX.front());
        for (const Run& run : splitRuns(text.substr(line.begin, line.end - line.begin), fonts)) {
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white);
            if (!drawn)
                continue;
            // In this format alpha is the top eight bits of each pixel value, which the shift by
            // 24 below depends on.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(drawn);
            if (!argb)
                continue;
            // Fonts with different ascents share the line's baseline: with the baseline at 24, a
            // face with an ascent of 18 starts at row 6.
            const int top = int(line.baseline) - TTF_FontAscent(run.font);
            SDL_LockSurface(argb);
            for (int row = 0; row < argb->h; ++row) {
                const int outY = top + row;
                if (outY < 0 || outY >= image.height)
                    continue;
                // Rows lie pitch bytes apart, which can exceed four times the width, so the row's
                // start is computed in bytes.
                const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                  std::size_t(argb->pitch) * std::size_t(row));
                for (int col = 0; col < argb->w; ++col) {
                    const int outX = x + col;
                    if (outX < 0 || outX >= image.width)
                        continue;
                    const unsigned coverage = src[col] >> 24;
                    if (coverage == 0)
                        continue;
                    std::uint8_t* px = &image.rgba[(std::size_t(outY) * std::size_t(image.width) + std::size_t(outX)) * 4];
                    // Scales the glyph's coverage by the style's alpha: 128 with an alpha of 200
                    // gives 25600 / 255, cut to 100. The colour itself is stored unmultiplied.
                    const auto alpha = static_cast<std::uint8_t>(coverage * style.color.a / 255);
                    px[0] = style.color.r;
                    px[1] = style.color.g;
                    px[2] = style.color.b;
                    // Where glyphs of neighbouring runs overlap, the stronger alpha stays, so a
                    // faint edge does not wipe out what is already drawn.
                    px[3] = std::max(px[3], alpha);
                }
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
            // Advance by the measured width, the same one the line breaking used.
            int advance = 0;
            TTF_SizeUTF8(run.font, run.utf8.c_str(), &advance, nullptr);
            x += advance;
        }
    }
    out = std::move(image);
    if (laidOut)
        *laidOut = std::move(lines);
    return true;
}

}  // namespace platform::sdl
