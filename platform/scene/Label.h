#pragma once
// A text drawn with a system font through the installed TextRasterizer. The
// content size is the rendered text's size, or the fixed box when one is set.
// With no rasterizer installed the label stays empty (zero size). A label in
// a box, and one whose colour changed, renders when first drawn or asked for
// its texture (a hidden dialog's text costs nothing until it shows).

#include <string>
#include <vector>

#include "platform/render/TextRasterizer.h"
#include "platform/scene/Node.h"

namespace platform {

class Texture;

class Label : public Node {
public:
    // Null only when out of memory.
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    ~Label() override;
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return m_style.fontName; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return m_style.fontSize; }
    // Zero size: sized to the text; otherwise the text wraps inside the box.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_style.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_style.hAlign; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_style.vAlign; }
    // In a box: a text too long for it ends its last whole line with "…".
    void setEllipsis(bool ellipsis);
    bool getEllipsis() const { return m_style.ellipsis; }
    // The colour of the glyphs (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_style.color; }
    // The rendered pixels, or null for an empty text or no rasterizer.
    Texture* getTexture() const;
    // Keeps the lines of each rendering with every caret stop, for a caret placed over the text.
    void setKeepsLines(bool keeps);
    // The lines as drawn (rendering first when due); empty unless kept, or
    // when the rasterizer cannot tell.
    const std::vector<TextLineBox>& getLines() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    Label() = default;

private:
    // After a change of what is drawn: the box's size at once and the pixels
    // later, or (no box, the size follows the text) the pixels now.
    void changed(bool sizeFollows);
    void render() const;

    std::string m_text;
    TextStyle m_style;
    mutable Texture* m_texture = nullptr;
    mutable bool m_stale = false;
    bool m_keepsLines = false;
    mutable std::vector<TextLineBox> m_lines;
};

}  // namespace platform
