/*
 * Turns text and style into a texture and draws it, rendering only when something has changed.
 * Setters store their value and call changed(), which drops the old texture and settles the
 * content size. render() makes the new texture on the next draw or query, or at once when the size
 * depends on the text. The rendering state is mutable because const getters can trigger it.
 */
#include "platform/scene/Label.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

Label* Label::create()
{
    return createWithInit<Label>();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    if (!label)
        return nullptr;
    label->m_text = text;
    label->m_style.fontName = fontName;
    label->m_style.fontSize = fontSize;
    label->m_style.dimensions = dimensions;
    label->m_style.hAlign = hAlignment;
    label->m_style.vAlign = vAlignment;
    label->changed(true);
    return label;
}

Label::~Label()
{
    if (m_texture)
        m_texture->release();
}

bool Label::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// An equal text returns early, which saves a rendering when a caller sets the same string every
// frame.
void Label::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    changed(true);
}

void Label::setSystemFontName(const std::string& fontName)
{
    m_style.fontName = fontName;
    changed(true);
}

void Label::setSystemFontSize(float fontSize)
{
    m_style.fontSize = fontSize;
    changed(true);
}

void Label::setDimensions(float width, float height)
{
    m_style.dimensions = Size(width, height);
    changed(true);
}

void Label::setEllipsis(bool ellipsis)
{
    m_style.ellipsis = ellipsis;
    changed(false);
}

void Label::setHorizontalAlignment(TextHAlignment alignment)
{
    m_style.hAlign = alignment;
    changed(false);
}

void Label::setVerticalAlignment(TextVAlignment alignment)
{
    m_style.vAlign = alignment;
    changed(false);
}

void Label::setTextColor(const Color4B& color)
{
    m_style.color = color;
    changed(false);
}

// Invalidates the rendering. `sizeFollows` is true for changes that can alter the measured size,
// such as text or font, and false for colour, alignment and ellipsis, which leave the content size
// of an unboxed label as it was.
void Label::changed(bool sizeFollows)
{
    if (m_texture) {
        m_texture->release();
        m_texture = nullptr;
    }
    m_stale = true;
    // Both sides must be positive: dimensions of 200 by 0 count as no box, and the label is sized
    // to its text.
    const bool boxed = m_style.dimensions.width > 0.f && m_style.dimensions.height > 0.f;
    if (boxed) {
        setContentSize(m_style.dimensions);
        return;
    }
    // The layout code that follows needs the text's size now.
    if (sizeFollows) {
        render();
        setContentSize(m_texture ? m_texture->getContentSize() : Size());
    }
}

void Label::render() const
{
    if (!m_stale)
        return;
    // Cleared before the attempt, so a rendering that fails or has no rasterizer is not retried
    // every frame but waits for the next change.
    m_stale = false;
    if (m_texture) {
        m_texture->release();
        m_texture = nullptr;
    }
    m_lines.clear();
    TextRasterizer* rasterizer = TextRasterizer::get();
    // An empty text is still rasterized when lines are kept, since a caret needs a line to stand
    // on; it gets no texture, though.
    if (!rasterizer || (m_text.empty() && !m_keepsLines))
        return;
    Image image;
    const bool drawn = m_keepsLines ? rasterizer->rasterize(m_text, m_style, image, m_lines)
                                    : rasterizer->rasterize(m_text, m_style, image);
    if (!drawn || m_text.empty() || image.empty())
        return;
    m_texture = Texture::createWithImage(std::move(image));
    if (!m_texture)
        return;
    // The label's own reference, given back in changed(), render() or the destructor. A caller of
    // getTexture() that keeps the pointer past the next change must retain it.
    m_texture->retain();
    // The renderer may drop these pixels once it holds its own copy; they are
    // rendered again from the same text when needed.
    m_texture->setPixelSource([text = m_text, style = m_style](Image& out) {
        // Text and style are captured by value, because another holder may keep the texture after
        // the label has changed or gone.
        TextRasterizer* again = TextRasterizer::get();
        return again && again->rasterize(text, style, out);
    });
}

Texture* Label::getTexture() const
{
    render();
    return m_texture;
}

void Label::setKeepsLines(bool keeps)
{
    m_keepsLines = keeps;
    changed(true);
}

const std::vector<TextLineBox>& Label::getLines() const
{
    render();
    return m_lines;
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    if (opacity == 0)
        return;
    render();
    if (!m_texture)
        return;
    // The image hangs from the top-left corner of the content rectangle.
    const Size imageSize = m_texture->getContentSize();
    // With y pointing up, the top edge is at the content height: an image 40 high in a box 100
    // high starts at y = 60. An image taller than the box gets a negative y and overhangs at the
    // bottom.
    const Rect local(0.f, getContentSize().height - imageSize.height, imageSize.width, imageSize.height);
    const Color3B& c = getColor();
    renderer.drawTexture(*m_texture, Rect(Vec2(), imageSize), local, nodeToWorld, Color4B{c.r, c.g, c.b, opacity});
}

}  // namespace platform
