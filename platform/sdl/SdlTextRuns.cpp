#include "platform/sdl/SdlTextRuns.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render/TextLayout.h"

namespace platform::sdl {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Characters that only steer how others show (joiners, variation selectors,
// the byte-order mark, tags): they take no room and show nothing.
bool isInvisibleFormat(char32_t c)
{
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

int textWidth(TTF_Font* font, const std::u32string& text)
{
    int w = 0;
    return TTF_SizeUTF8(font, TextLayout::encodeUtf8(text).c_str(), &w, nullptr) == 0 ? w : 0;
}

// `surface` as ARGB8888, or null.
SDL_Surface* toArgb(SDL_Surface* surface)
{
    if (!surface)
        return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return argb;
}

std::uint8_t* pixelAt(Image& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return nullptr;
    return &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
}

// Lays ink of `coverage` (0-255) in `color` at (x, y), keeping the stronger of
// it and what is there.
void putInk(Image& image, int x, int y, unsigned coverage, const Color4B& color)
{
    std::uint8_t* px = pixelAt(image, x, y);
    if (!px || coverage == 0)
        return;
    px[0] = color.r;
    px[1] = color.g;
    px[2] = color.b;
    px[3] = std::max(px[3], static_cast<std::uint8_t>(coverage * color.a / 255));
}

}  // namespace

int SdlTextRuns::scaled(const FontFace& face, int strikeValue) const
{
    return int(std::lround(double(strikeValue) * m_faces.pixelSize() / face.strikePixels));
}

TextRun SdlTextRuns::replacementRun() const
{
    TextRun run;
    run.face = m_faces.faceFor(REPLACEMENT);
    if (run.face && !run.face->strikePixels) {
        run.drawn = std::u32string(1, REPLACEMENT);
        return run;
    }
    run.kind = TextRun::Kind::BOX;
    run.face = nullptr;
    run.width = std::max(4, int(std::lround(m_faces.pixelSize() * 0.6)));
    return run;
}

TextRun SdlTextRuns::runFor(char32_t c) const
{
    TextRun run;
    FontFace* main = m_faces.main();
    if (c == U'\t' || isInvisibleFormat(c)) {
        run.kind = TextRun::Kind::BLANK;
        run.width = c == U'\t' && main ? TAB_SPACES * textWidth(main->font, U" ") : 0;
        return run;
    }
    run.face = m_faces.faceFor(c);
    if (!run.face)
        return replacementRun();
    run.drawn = std::u32string(1, c);
    if (run.face->strikePixels) {
        run.kind = TextRun::Kind::BITMAP;
        int advance = 0;
        TTF_GlyphMetrics32(run.face->font, Uint32(c), nullptr, nullptr, nullptr, nullptr, &advance);
        run.width = scaled(*run.face, advance);
    }
    return run;
}

std::vector<TextRun> SdlTextRuns::split(const std::u32string& line) const
{
    std::vector<TextRun> runs;
    if (!m_faces.main())
        return runs;
    for (char32_t c : line) {
        TextRun next = runFor(c);
        TextRun* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->kind == TextRun::Kind::GLYPHS && next.kind == TextRun::Kind::GLYPHS &&
            last->face == next.face)
            last->drawn += next.drawn;
        else if (last && last->kind == TextRun::Kind::BLANK && next.kind == TextRun::Kind::BLANK)
            last->width += next.width;
        else
            runs.push_back(std::move(next));
    }
    // Measured whole, as drawn: kerning inside a run counts.
    for (TextRun& run : runs)
        if (run.kind == TextRun::Kind::GLYPHS)
            run.width = textWidth(run.face->font, run.drawn);
    return runs;
}

int SdlTextRuns::measure(const std::u32string& line) const
{
    int total = 0;
    for (const TextRun& run : split(line))
        total += run.width;
    return total;
}

void SdlTextRuns::lineMetrics(const std::vector<TextRun>& runs, int& ascent, int& height) const
{
    ascent = 0;
    height = 0;
    if (FontFace* main = m_faces.main()) {
        ascent = TTF_FontAscent(main->font);
        height = TTF_FontLineSkip(main->font);
    }
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::GLYPHS) {
            ascent = std::max(ascent, TTF_FontAscent(run.face->font));
            height = std::max(height, TTF_FontLineSkip(run.face->font));
        } else if (run.kind == TextRun::Kind::BITMAP) {
            ascent = std::max(ascent, scaled(*run.face, TTF_FontAscent(run.face->font)));
            height = std::max(height, scaled(*run.face, TTF_FontLineSkip(run.face->font)));
        }
    }
}

void SdlTextRuns::draw(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const
{
    switch (run.kind) {
    case TextRun::Kind::GLYPHS:
        drawGlyphs(run, x, baseline, color, out);
        break;
    case TextRun::Kind::BITMAP:
        drawBitmap(run, x, baseline, color, out);
        break;
    case TextRun::Kind::BOX:
        drawBox(run, x, baseline, color, out);
        break;
    case TextRun::Kind::BLANK:
        break;
    }
}

void SdlTextRuns::drawGlyphs(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const
{
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* argb =
        toArgb(TTF_RenderUTF8_Blended(run.face->font, TextLayout::encodeUtf8(run.drawn).c_str(), white));
    if (!argb)
        return;
    const int top = baseline - TTF_FontAscent(run.face->font);
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          std::size_t(argb->pitch) * std::size_t(row));
        for (int col = 0; col < argb->w; ++col)
            putInk(out, x + col, top + row, src[col] >> 24, color);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

void SdlTextRuns::drawBitmap(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const
{
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* argb = toArgb(TTF_RenderGlyph32_Blended(run.face->font, Uint32(run.drawn.front()), white));
    if (!argb)
        return;
    // The strike is far larger than text; each pixel drawn averages the
    // strike's pixels under it, weighted by their alpha so edges keep their colour.
    const int w = std::max(1, scaled(*run.face, argb->w));
    const int h = std::max(1, scaled(*run.face, argb->h));
    const int top = baseline - scaled(*run.face, TTF_FontAscent(run.face->font));
    SDL_LockSurface(argb);
    for (int dy = 0; dy < h; ++dy) {
        const int y0 = dy * argb->h / h;
        const int y1 = std::max(y0 + 1, (dy + 1) * argb->h / h);
        for (int dx = 0; dx < w; ++dx) {
            const int x0 = dx * argb->w / w;
            const int x1 = std::max(x0 + 1, (dx + 1) * argb->w / w);
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                  std::size_t(argb->pitch) * std::size_t(sy));
                for (int sx = x0; sx < x1; ++sx) {
                    const Uint32 v = src[sx];
                    const std::uint64_t alpha = v >> 24;
                    r += ((v >> 16) & 0xFF) * alpha;
                    g += ((v >> 8) & 0xFF) * alpha;
                    b += (v & 0xFF) * alpha;
                    a += alpha;
                }
            }
            std::uint8_t* px = pixelAt(out, x + dx, top + dy);
            if (!px || a == 0)
                continue;
            const auto count = std::uint64_t(y1 - y0) * std::uint64_t(x1 - x0);
            px[0] = static_cast<std::uint8_t>(r / a);
            px[1] = static_cast<std::uint8_t>(g / a);
            px[2] = static_cast<std::uint8_t>(b / a);
            px[3] = std::max(px[3], static_cast<std::uint8_t>(a / count * color.a / 255));
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

void SdlTextRuns::drawBox(const TextRun& run, int x, int baseline, const Color4B& color, Image& out) const
{
    // An outlined box from the baseline to about a capital's height, with a
    // pixel of room on each side.
    const int pixels = m_faces.pixelSize();
    const int thick = std::max(1, pixels / 12);
    const int left = x + 1;
    const int right = x + run.width - 2;
    const int top = baseline - std::max(3, int(std::lround(pixels * 0.7)));
    const int bottom = baseline - 1;
    for (int y = top; y <= bottom; ++y)
        for (int px = left; px <= right; ++px) {
            const bool edge = y < top + thick || y > bottom - thick || px < left + thick || px > right - thick;
            if (edge)
                putInk(out, px, y, 255, color);
        }
}

}  // namespace platform::sdl
