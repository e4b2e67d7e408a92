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
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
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
    m_fontconfigStarted = FcInit();
    if (m_fontconfigStarted) {
        m_sans.file = matchFont(SANS_FAMILY, nullptr, m_sans.index);
        m_cjk.file = matchFont(CJK_FAMILY, "zh-cn", m_cjk.index);
    }
}

SdlTextRasterizer::~SdlTextRasterizer()
{
    for (auto& [size, fonts] : m_fonts) {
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
    if (fonts.sans)
        m_fonts.emplace(pixels, fonts);
    return fonts;
}

std::vector<SdlTextRasterizer::Run> SdlTextRasterizer::splitRuns(const std::u32string& line,
                                                                 const FontPair& fonts) const
{
    std::vector<Run> runs;
    for (char32_t c : line) {
        const bool sansHasIt = TTF_GlyphIsProvided32(fonts.sans, Uint32(c)) != 0;
        TTF_Font* font = sansHasIt || !TTF_GlyphIsProvided32(fonts.cjk, Uint32(c)) ? fonts.sans : fonts.cjk;
        if (runs.empty() || runs.back().font != font)
            runs.push_back(Run{font, std::string()});
        runs.back().utf8 += TextLayout::encodeUtf8(std::u32string(1, c));
    }
    return runs;
}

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

bool SdlTextRasterizer::rasterize(const std::string& utf8, const TextStyle& style, Image& out)
{
    out = Image();
    const int boxW = std::max(0, int(std::lround(style.dimensions.width)));
    const int boxH = std::max(0, int(std::lround(style.dimensions.height)));
    if (utf8.empty()) {
        if (boxW > 0 && boxH > 0) {
            out.width = boxW;
            out.height = boxH;
            out.rgba.assign(std::size_t(boxW) * std::size_t(boxH) * 4, 0);
        }
        return true;
    }
    const FontPair fonts = fontsForSize(std::max(1, int(std::lround(style.fontSize))));
    if (!fonts.sans)
        return false;

    const auto measureLine = [&](const std::u32string& text) { return measure(text, fonts); };
    auto lines = TextLayout::breakLines(TextLayout::decodeUtf8(utf8), float(boxW), measureLine);
    struct LineMetrics {
        std::vector<Run> runs;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    const auto metricsOf = [&](const std::u32string& line) {
        LineMetrics m;
        m.runs = splitRuns(line, fonts);
        m.width = int(std::lround(measure(line, fonts)));
        // A line is as tall as the tallest face it uses; an empty one as the sans face.
        m.ascent = TTF_FontAscent(fonts.sans);
        m.height = TTF_FontLineSkip(fonts.sans);
        for (const Run& run : m.runs) {
            m.ascent = std::max(m.ascent, TTF_FontAscent(run.font));
            m.height = std::max(m.height, TTF_FontLineSkip(run.font));
        }
        return m;
    };
    std::vector<LineMetrics> metrics;
    for (const std::u32string& line : lines)
        metrics.push_back(metricsOf(line));
    if (style.ellipsis && boxH > 0) {
        std::size_t fitting = 0;
        for (int used = 0; fitting < metrics.size() && used + metrics[fitting].height <= boxH; ++fitting)
            used += metrics[fitting].height;
        if (fitting < lines.size()) {
            TextLayout::cutWithEllipsis(lines, fitting, float(boxW), measureLine);
            metrics.resize(lines.size());
            metrics.back() = metricsOf(lines.back());
        }
    }
    int textW = 0;
    int textH = 0;
    for (const LineMetrics& m : metrics) {
        textW = std::max(textW, m.width);
        textH += m.height;
    }
    Image image;
    image.width = boxW > 0 ? boxW : std::max(1, textW);
    image.height = boxH > 0 ? boxH : std::max(1, textH);
    image.rgba.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);

    int y = 0;
    if (style.vAlign == TextVAlignment::CENTER)
        y = (image.height - textH) / 2;
    else if (style.vAlign == TextVAlignment::BOTTOM)
        y = image.height - textH;
    const SDL_Color white{255, 255, 255, 255};
    for (const LineMetrics& line : metrics) {
        int x = 0;
        if (style.hAlign == TextHAlignment::CENTER)
            x = (image.width - line.width) / 2;
        else if (style.hAlign == TextHAlignment::RIGHT)
            x = image.width - line.width;
        for (const Run& run : line.runs) {
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white);
            if (!drawn)
                continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(drawn);
            if (!argb)
                continue;
            const int top = y + line.ascent - TTF_FontAscent(run.font);
            SDL_LockSurface(argb);
            for (int row = 0; row < argb->h; ++row) {
                const int outY = top + row;
                if (outY < 0 || outY >= image.height)
                    continue;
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
                    const auto alpha = static_cast<std::uint8_t>(coverage * style.color.a / 255);
                    px[0] = style.color.r;
                    px[1] = style.color.g;
                    px[2] = style.color.b;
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
        y += line.height;
    }
    out = std::move(image);
    return true;
}

}  // namespace platform::sdl
