#pragma once
// Turns a text into pixels, installed by the backend (SDL_ttf + fontconfig).
// "Arial" and "Marker Felt" map to a sans face with Latin and pinyin tone
// marks; glyphs it lacks fall back to a CJK face.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/render/Texture.h"

namespace platform {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string fontName = "Arial";
    float fontSize = 12.f;
    Color4B color = Color4B::WHITE;
    // Zero size: one line per '\n', sized to the text. Otherwise a fixed box
    // the text wraps in (also between Chinese characters).
    Size dimensions;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    // In a fixed box: a text with more lines than fit shows only the lines
    // that fit whole, the last ending with "…".
    bool ellipsis = false;
};

// Where one line of a text lies in its rasterized image: the code points
// [begin, end) of the decoded text, its top, height and baseline in pixels
// down from the image's top, and the x of a caret before each of its
// characters and after the last (end - begin + 1 values).
struct TextLineBox {
    std::size_t begin = 0;
    std::size_t end = 0;
    float top = 0.f;
    float height = 0.f;
    float baseline = 0.f;
    std::vector<float> caretX;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Empty image for an empty text (or a fixed box of the box's size); false when no font can be opened.
    virtual bool rasterize(const std::string& utf8, const TextStyle& style, Image& out) = 0;
    // As rasterize(), also giving the lines drawn, with every caret stop (an
    // empty text has one empty line); `lines` is empty when no font can be
    // opened or this rasterizer cannot tell.
    virtual bool rasterize(const std::string& utf8, const TextStyle& style, Image& out, std::vector<TextLineBox>& lines)
    {
        lines.clear();
        return rasterize(utf8, style, out);
    }
    // Makes `rasterizer` (not owned; null uninstalls) the one labels use.
    static void install(TextRasterizer* rasterizer);
    // The installed rasterizer, or null.
    static TextRasterizer* get();
};

}  // namespace platform
