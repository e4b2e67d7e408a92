#include "platform/ui/EditBox.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Texture.h"
#include "platform/scene/Label.h"
#include "platform/ui/Utf8.h"

namespace platform::ui {

namespace {
// Gap between the box's edge and its text.
constexpr float kPadding = 8.f;
EditBox* s_focused = nullptr;

Color4B opaque(const Color3B& color)
{
    return Color4B{color.r, color.g, color.b, 255};
}
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType type)
{
    return createWithInit<EditBox>(size, normalImage, type);
}

EditBox::~EditBox()
{
    if (s_focused == this)
        s_focused = nullptr;
    if (m_outsideListener && m_outsideListener->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_outsideListener.get());
    if (m_background)
        m_background->release();
}

bool EditBox::init(const Size& size, const std::string& normalImage, TextureResType type)
{
    if (!Widget::init())
        return false;
    m_textLabel = Label::createWithSystemFont("", "Marker Felt", m_fontSize);
    m_placeholderLabel = Label::createWithSystemFont("", "Marker Felt", m_fontSize);
    auto* outside = EventListenerTouchOneByOne::create();
    if (!m_textLabel || !m_placeholderLabel || !outside)
        return false;
    m_textLabel->setTextColor(Color4B::WHITE);
    m_placeholderLabel->setTextColor(opaque(Color3B::GRAY));
    addChild(m_textLabel, 1);
    addChild(m_placeholderLabel, 1);
    // Sees every touch before the widgets; never claims one.
    outside->onTouchBegan = [this](Touch* touch, Event*) {
        if (isEditing() && !hitTest(touch->getLocation()))
            closeKeyboard();
        return false;
    };
    m_outsideListener = outside;
    m_background = loadPicture(normalImage, type);
    if (m_background)
        m_background->retain();
    setTouchEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    refreshLabels();
    return true;
}

EditBox* EditBox::getFocused()
{
    return s_focused;
}

void EditBox::onEnter()
{
    Widget::onEnter();
    if (!m_outsideListener->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_outsideListener.get(), -1);
}

void EditBox::onExit()
{
    // A box leaving the screen drops the focus without telling its delegate,
    // which is usually being torn down with it.
    if (s_focused == this)
        s_focused = nullptr;
    if (m_outsideListener->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_outsideListener.get());
    Widget::onExit();
}

void EditBox::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    placeLabels();
}

void EditBox::setText(const std::string& text)
{
    m_text = text;
    refreshLabels();
}

void EditBox::setFontName(const std::string& name)
{
    m_textLabel->setSystemFontName(name);
}

void EditBox::setFontSize(float size)
{
    m_fontSize = size;
    m_textLabel->setSystemFontSize(size);
}

void EditBox::setFontColor(const Color3B& color)
{
    m_textLabel->setTextColor(opaque(color));
}

void EditBox::setFontColor(const Color4B& color)
{
    m_textLabel->setTextColor(color);
}

void EditBox::setPlaceHolder(const std::string& text)
{
    m_placeholderLabel->setString(text);
    refreshLabels();
}

const std::string& EditBox::getPlaceHolder() const
{
    return m_placeholderLabel->getString();
}

void EditBox::setPlaceholderFontName(const std::string& name)
{
    m_placeholderLabel->setSystemFontName(name);
}

void EditBox::setPlaceholderFontSize(float size)
{
    m_placeholderLabel->setSystemFontSize(size);
}

void EditBox::setPlaceholderFontColor(const Color3B& color)
{
    m_placeholderLabel->setTextColor(opaque(color));
}

void EditBox::setPlaceholderFontColor(const Color4B& color)
{
    m_placeholderLabel->setTextColor(color);
}

void EditBox::setMaxLength(int length)
{
    m_maxLength = length;
}

void EditBox::setInputMode(InputMode mode)
{
    m_inputMode = mode;
    placeLabels();
}

void EditBox::setInputFlag(InputFlag flag)
{
    m_password = flag == InputFlag::PASSWORD;
    refreshLabels();
}

void EditBox::setEnabled(bool enabled)
{
    if (!enabled)
        closeKeyboard();
    Widget::setEnabled(enabled);
}

bool EditBox::isEditable() const
{
    return isEnabled() && isRunning() && isVisibleWithAncestors(this);
}

bool EditBox::openKeyboard()
{
    if (!isEditable())
        return false;
    if (s_focused == this)
        return true;
    if (s_focused)
        s_focused->closeKeyboard();
    s_focused = this;
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
    return true;
}

void EditBox::closeKeyboard()
{
    if (s_focused != this)
        return;
    s_focused = nullptr;
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::onClicked()
{
    openKeyboard();
}

bool EditBox::acceptsInput()
{
    if (s_focused != this)
        return false;
    if (isEditable())
        return true;
    // Hidden or disabled since it took the focus: it loses it.
    closeKeyboard();
    return false;
}

bool EditBox::insertText(const std::string& utf8Text)
{
    if (!acceptsInput())
        return false;
    std::string typed = utf8Text;
    std::erase(typed, '\r');
    if (!isMultiline())
        std::erase(typed, '\n');
    if (m_maxLength > 0) {
        const std::size_t used = utf8::codePointCount(m_text);
        const std::size_t room = used < std::size_t(m_maxLength) ? std::size_t(m_maxLength) - used : 0;
        typed = utf8::firstCodePoints(typed, room);
    }
    if (typed.empty())
        return false;
    m_text += typed;
    textChangedByUser();
    return true;
}

bool EditBox::deleteBackward()
{
    if (!acceptsInput() || m_text.empty())
        return false;
    m_text = utf8::withoutLastCodePoint(m_text);
    textChangedByUser();
    return true;
}

bool EditBox::submit()
{
    if (!acceptsInput())
        return false;
    RefPtr<EditBox> keep(this);
    if (m_delegate)
        m_delegate->editBoxReturn(this);
    closeKeyboard();
    return true;
}

void EditBox::textChangedByUser()
{
    RefPtr<EditBox> keep(this);
    refreshLabels();
    if (m_delegate)
        m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::refreshLabels()
{
    if (m_password)
        m_textLabel->setString(std::string(utf8::codePointCount(m_text), '*'));
    else
        m_textLabel->setString(m_text);
    m_textLabel->setVisible(!m_text.empty());
    m_placeholderLabel->setVisible(m_text.empty());
}

void EditBox::placeLabels()
{
    if (!m_textLabel)
        return;
    const Size& size = getContentSize();
    const Size inside(std::max(size.width - 2 * kPadding, 0.f), std::max(size.height - 2 * kPadding, 0.f));
    for (Label* label : {m_textLabel, m_placeholderLabel}) {
        if (isMultiline()) {
            // Several lines wrap inside the box from its top-left corner.
            label->setDimensions(inside.width, inside.height);
            label->setVerticalAlignment(TextVAlignment::TOP);
            label->setAnchorPoint(Vec2(0.f, 1.f));
            label->setPosition(kPadding, size.height - kPadding);
        } else {
            label->setDimensions(0.f, 0.f);
            label->setAnchorPoint(Vec2(0.f, 0.5f));
            label->setPosition(kPadding, size.height * 0.5f);
        }
    }
}

void EditBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    if (m_background)
        drawPicture(renderer, *m_background, getContentSize(), nodeToWorld, getColor(), opacity);
}

}  // namespace platform::ui
