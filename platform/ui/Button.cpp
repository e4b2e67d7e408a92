/*
 * Shows one of three pictures according to the button's state and keeps a title centred over it.
 * The loaders fill the picture slots, and only the normal picture affects the size. The title
 * label is created when text is first set; font and colour given earlier wait in the fields until
 * then.
 */
#include "platform/ui/Button.h"

#include "platform/render/Texture.h"
#include "platform/scene/Label.h"

namespace platform::ui {

namespace {
constexpr Color3B kGray{128, 128, 128};
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType type)
{
    return createWithInit<Button>(normalImage, selectedImage, disableImage, type);
}

Button::~Button()
{
    for (Texture* texture : {m_normal, m_pressed, m_disabled}) {
        if (texture)
            texture->release();
    }
}

bool Button::init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
                  TextureResType type)
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    loadTextures(normalImage, selectedImage, disableImage, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(selected, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    setPicture(m_normal, name, type);
    fitToPicture();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    setPicture(m_pressed, name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    setPicture(m_disabled, name, type);
}

// Each filled slot owns one reference. The new picture is retained before the old one is released,
// so reloading the same texture cannot destroy it in between. A picture that fails to load empties
// the slot.
void Button::setPicture(Texture*& slot, const std::string& name, TextureResType type)
{
    Texture* texture = loadPicture(name, type);
    if (texture)
        texture->retain();
    if (slot)
        slot->release();
    slot = texture;
}

void Button::fitToPicture()
{
    // With scale-9 on, a size set by the screen stays; a fresh button still takes the picture's size.
    if (m_scale9 && getContentSize() != Size())
        return;
    // Calls the base class directly, because the button's own setContentSize() ignores requests
    // while a normal picture is set and scale-9 is off.
    Widget::setContentSize(m_normal ? m_normal->getContentSize() : Size());
    placeTitle();
}

void Button::setScale9Enabled(bool enabled)
{
    m_scale9 = enabled;
    // Turning scale-9 off drops any custom size and returns to the picture's; turning it on leaves
    // the size as it is.
    if (!enabled)
        fitToPicture();
}

void Button::setContentSize(const Size& size)
{
    // Without a normal picture there is no size to protect, so the request is accepted even with
    // scale-9 off.
    if (!m_scale9 && m_normal)
        return;
    Widget::setContentSize(size);
    placeTitle();
}

Texture* Button::getShownTexture() const
{
    // Disabled wins over pressed. A missing picture falls back to the normal one, which may itself
    // be null; draw() then paints nothing.
    if (!isEnabled() || !isBright())
        return m_disabled ? m_disabled : m_normal;
    if (isHighlighted() && m_pressed)
        return m_pressed;
    return m_normal;
}

bool Button::isShownGrayed() const
{
    return (!isEnabled() || !isBright()) && !m_disabled;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    Texture* texture = getShownTexture();
    if (!texture)
        return;
    // The gray replaces the button's own colour rather than mixing with it.
    drawPicture(renderer, *texture, getContentSize(), nodeToWorld, isShownGrayed() ? kGray : getColor(), opacity);
}

// May leave m_title null when no label can be made, so callers test it again afterwards.
void Button::ensureTitle()
{
    if (m_title)
        return;
    m_title = Label::createWithSystemFont("", m_titleFontName, m_titleFontSize);
    if (!m_title)
        return;
    m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_title->setTextColor(Color4B{m_titleColor.r, m_titleColor.g, m_titleColor.b, 255});
    addChild(m_title, 1);
    placeTitle();
}

// Must run after every size change, since the position is computed from the content size.
void Button::placeTitle()
{
    if (m_title)
        m_title->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

void Button::setTitleText(const std::string& text)
{
    ensureTitle();
    if (m_title)
        m_title->setString(text);
}

std::string Button::getTitleText() const
{
    return m_title ? m_title->getString() : std::string();
}

void Button::setTitleFontSize(float size)
{
    // Stored even without a label, so that ensureTitle() can use it later.
    m_titleFontSize = size;
    if (m_title)
        m_title->setSystemFontSize(size);
}

void Button::setTitleFontName(const std::string& name)
{
    m_titleFontName = name;
    if (m_title)
        m_title->setSystemFontName(name);
}

void Button::setTitleColor(const Color3B& color)
{
    m_titleColor = color;
    if (m_title)
        m_title->setTextColor(Color4B{color.r, color.g, color.b, 255});
}

}  // namespace platform::ui
