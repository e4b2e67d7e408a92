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
    label->render();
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

void Label::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    render();
}

void Label::setSystemFontName(const std::string& fontName)
{
    m_style.fontName = fontName;
    render();
}

void Label::setSystemFontSize(float fontSize)
{
    m_style.fontSize = fontSize;
    render();
}

void Label::setDimensions(float width, float height)
{
    m_style.dimensions = Size(width, height);
    render();
}

void Label::setHorizontalAlignment(TextHAlignment alignment)
{
    m_style.hAlign = alignment;
    render();
}

void Label::setVerticalAlignment(TextVAlignment alignment)
{
    m_style.vAlign = alignment;
    render();
}

void Label::setTextColor(const Color4B& color)
{
    m_style.color = color;
    render();
}

void Label::render()
{
    // Rendered at once so the content size is right for the layout code that follows.
    if (m_texture) {
        m_texture->release();
        m_texture = nullptr;
    }
    Image image;
    TextRasterizer* rasterizer = TextRasterizer::get();
    if (rasterizer && !m_text.empty() && rasterizer->rasterize(m_text, m_style, image) && !image.empty()) {
        m_texture = Texture::createWithImage(std::move(image));
        if (m_texture)
            m_texture->retain();
    }
    const bool boxed = m_style.dimensions.width > 0.f && m_style.dimensions.height > 0.f;
    if (boxed)
        setContentSize(m_style.dimensions);
    else if (m_texture)
        setContentSize(m_texture->getContentSize());
    else
        setContentSize(Size());
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    if (!m_texture || opacity == 0)
        return;
    // The image hangs from the top-left corner of the content rectangle.
    const Size imageSize = m_texture->getContentSize();
    const Rect local(0.f, getContentSize().height - imageSize.height, imageSize.width, imageSize.height);
    const Color3B& c = getColor();
    renderer.drawTexture(*m_texture, Rect(Vec2(), imageSize), local, nodeToWorld, Color4B{c.r, c.g, c.b, opacity});
}

}  // namespace platform
