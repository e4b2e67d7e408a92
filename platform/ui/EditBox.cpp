/*
 * Lets the user edit text shown by a label, with caret, selection, input method composition,
 * clipboard and scrolling. The text is kept as code points in m_chars, which the caret and anchor
 * index; m_text is its UTF-8 form. Edits by the user end in textChangedByUser(), which rebuilds
 * the label and m_layout through refreshLabels(), moves the view to the caret and tells the
 * delegate last. One box at a time holds the focus, in s_focused. Layout coordinates run down from
 * the text's top while node space runs up, and textOrigin() joins the two.
 */
#include "platform/ui/EditBox.h"

#include <algorithm>
#include <cmath>

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "platform/scene/Label.h"
#include "platform/services/TextInputHost.h"

namespace platform::ui {

namespace {
// Gap between the box's edge and its text; the scroll mark lies in it.
constexpr float kPadding = 8.f;
constexpr float kCaretWidth = 2.f;
constexpr float kBorderWidth = 2.f;
constexpr float kMarkWidth = 3.f;
// The caret shows for the first half of each period and restarts shown after every change.
constexpr float kBlinkPeriod = 1.f;
const Color4B kFocusBorder{40, 120, 230, 255};
const Color4B kSelection{60, 140, 255, 90};
const Color4B kScrollMark{0, 0, 0, 90};
// Holds no reference, so a box must clear it when it leaves the screen or is destroyed.
EditBox* s_focused = nullptr;

Color4B opaque(const Color3B& color)
{
    return Color4B{color.r, color.g, color.b, 255};
}

// The part of `rect` inside `clip` (empty size when none).
Rect intersect(const Rect& rect, const Rect& clip)
{
    const float left = std::max(rect.getMinX(), clip.getMinX());
    const float right = std::min(rect.getMaxX(), clip.getMaxX());
    const float bottom = std::max(rect.getMinY(), clip.getMinY());
    const float top = std::min(rect.getMaxY(), clip.getMaxY());
    return Rect(left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom));
}

// Empty rectangles are skipped, so callers can pass what intersect() or getScrollMarkRect()
// returns unchecked. The colour's alpha is scaled by the opacity: 90 at opacity 128 becomes 45.
void fill(Renderer& renderer, const Rect& rect, const AffineTransform& nodeToWorld, Color4B color, std::uint8_t opacity)
{
    if (rect.size.width <= 0.f || rect.size.height <= 0.f)
        return;
    color.a = static_cast<std::uint8_t>(color.a * opacity / 255);
    renderer.drawSolidRect(rect, nodeToWorld, color);
}
}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType type)
{
    return createWithInit<EditBox>(size, normalImage, type);
}

EditBox::~EditBox()
{
    if (s_focused == this)
        s_focused = nullptr;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // The listeners' callbacks capture this, so they must not outlive the box in the dispatcher.
    // Either may be null when init() failed early.
    for (EventListener* listener :
         {static_cast<EventListener*>(m_outsideListener.get()), static_cast<EventListener*>(m_keyListener.get())})
        if (listener && listener->isRegistered())
            dispatcher->removeEventListener(listener);
    if (m_background)
        m_background->release();
}

bool EditBox::init(const Size& size, const std::string& normalImage, TextureResType type)
{
    if (!Widget::init())
        return false;
    m_clip = ClippingRectangleNode::create(Rect());
    m_textLabel = Label::createWithSystemFont("", "Marker Felt", m_fontSize);
    m_placeholderLabel = Label::createWithSystemFont("", "Marker Felt", m_fontSize);
    auto* outside = EventListenerTouchOneByOne::create();
    auto* keys = EventListenerKeyboard::create();
    if (!m_clip || !m_textLabel || !m_placeholderLabel || !outside || !keys)
        return false;
    m_textLabel->setTextColor(Color4B::WHITE);
    m_textLabel->setKeepsLines(true);
    // With the top-left corner as anchor, the label's position is the same point that textOrigin()
    // returns.
    m_textLabel->setAnchorPoint(Vec2(0.f, 1.f));
    m_placeholderLabel->setTextColor(opaque(Color3B::GRAY));
    addChild(m_clip, 1);
    m_clip->addChild(m_textLabel);
    addChild(m_placeholderLabel, 1);
    // Sees every touch before the widgets; never claims one.
    outside->onTouchBegan = [this](Touch* touch, Event*) {
        if (isEditing() && !hitTest(touch->getLocation()))
            closeKeyboard();
        return false;
    };
    m_outsideListener = outside;
    // Ahead of the screens' listeners, so that a key the box uses goes no further.
    keys->onKeyPressed = [this](KeyCode key, Event* event) {
        if (isEditing() && acceptsInput() && handleKey(key, static_cast<EventKeyboard*>(event)->getModifiers()))
            event->stopPropagation();
    };
    keys->onTextInput = [this](const std::string& text, Event* event) {
        if (isEditing()) {
            insertText(text);
            // Stopped even when insertText() took nothing, for example in a full box, so that the
            // text does not reach another listener.
            event->stopPropagation();
        }
    };
    keys->onTextEditing = [this](const std::string& text, Event* event) {
        if (isEditing()) {
            setComposition(text);
            event->stopPropagation();
        }
    };
    m_keyListener = keys;
    // May be null; the box then works without a picture. The box holds its own reference, given
    // back in the destructor.
    m_background = loadPicture(normalImage, type);
    if (m_background)
        m_background->retain();
    setTouchEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Lays the labels out and the text with them.
    setContentSize(size);
    scheduleUpdate();
    return true;
}

EditBox* EditBox::getFocused()
{
    return s_focused;
}

void EditBox::onEnter()
{
    Widget::onEnter();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // The listeners stay registered between onEnter() and onExit(); the check keeps one from being
    // added twice.
    if (!m_outsideListener->isRegistered())
        dispatcher->addEventListenerWithFixedPriority(m_outsideListener.get(), -1);
    if (!m_keyListener->isRegistered())
        dispatcher->addEventListenerWithFixedPriority(m_keyListener.get(), -1);
}

void EditBox::onExit()
{
    // A box leaving the screen drops the focus without telling its delegate,
    // which is usually being torn down with it.
    if (s_focused == this)
        s_focused = nullptr;
    m_composition.clear();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (m_outsideListener->isRegistered())
        dispatcher->removeEventListener(m_outsideListener.get());
    if (m_keyListener->isRegistered())
        dispatcher->removeEventListener(m_keyListener.get());
    Widget::onExit();
}

void EditBox::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    placeLabels();
}

// Neither the maximum length nor the delegate comes into play here; both belong to the user's
// edits. A running composition is dropped and the caret goes behind the last character.
void EditBox::setText(const std::string& text)
{
    m_text = text;
    m_chars = TextLayout::decodeUtf8(text);
    m_composition.clear();
    m_caret = m_anchor = m_chars.size();
    refreshLabels();
}

void EditBox::setFontName(const std::string& name)
{
    m_textLabel->setSystemFontName(name);
    refreshLabels();
}

void EditBox::setFontSize(float size)
{
    // Kept here too because getCaretRect() uses it as the caret's height while the layout has no
    // line to measure.
    m_fontSize = size;
    m_textLabel->setSystemFontSize(size);
    refreshLabels();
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

// Zero or less means no limit. Text already in the box is not cut; the limit takes effect at the
// next insertText().
void EditBox::setMaxLength(int length)
{
    m_maxLength = length;
}

void EditBox::setInputMode(InputMode mode)
{
    m_inputMode = mode;
    // The wrap width, the placeholder's anchor and the scroll direction differ between one line
    // and several, so everything is laid out again. The text itself is not altered.
    placeLabels();
}

void EditBox::setInputFlag(InputFlag flag)
{
    // Any flag other than PASSWORD shows the text in plain.
    m_password = flag == InputFlag::PASSWORD;
    refreshLabels();
}

// The keyboard closes first, so the delegate hears of the end of editing before the box turns
// disabled.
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

// True means the box has the focus, also when it had it before; the delegate then gets no second
// begin. Another focused box is closed first, so its delegate hears the end before this one's
// hears the beginning.
bool EditBox::openKeyboard()
{
    if (!isEditable())
        return false;
    if (s_focused == this)
        return true;
    if (s_focused)
        s_focused->closeKeyboard();
    s_focused = this;
    caretMoved();
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
    return true;
}

void EditBox::closeKeyboard()
{
    if (s_focused != this)
        return;
    // Cleared before the delegate is called, so that a closeKeyboard() from inside the callback
    // returns at once instead of reporting the end twice. An unfinished composition is thrown
    // away, not inserted.
    s_focused = nullptr;
    if (!m_composition.empty()) {
        m_composition.clear();
        refreshLabels();
    }
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::onClicked()
{
    openKeyboard();
}

void EditBox::onTouchEnded(Touch* touch, Event* event)
{
    // Holds the box through whatever callbacks the base call leads to, since members are used
    // after it.
    RefPtr<EditBox> keep(this);
    const bool inside = hitTest(touch->getLocation());
    Widget::onTouchEnded(touch, event);
    if (!inside || !isEditing())
        return;
    // The caret goes to the character edge nearest the click.
    if (!m_composition.empty()) {
        // The layout still counts the composed characters. After the refresh its indices match
        // m_chars again, which moveCaret() expects.
        m_composition.clear();
        refreshLabels();
    }
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const Vec2 origin = textOrigin();
    m_goalX = -1.f;
    // Turns node space into layout space, flipping y. In a box 40 high with a 16 high line and no
    // scroll the origin is (8, 28), so a click at (50, 20) becomes (42, 8).
    moveCaret(m_layout.indexAt(local.x - origin.x, origin.y - local.y), false);
}

// Returns false when there is nothing to scroll: a one-line box, text that fits, or no vertical
// turn. Passing these checks also guarantees a positive length - room for the clamp and a line
// count to divide by.
bool EditBox::onWheel(const Vec2& notches)
{
    const float room = insideRect().size.height;
    const float length = m_layout.height();
    if (!isMultiline() || length <= room || notches.y == 0.f || m_layout.lineCount() == 0)
        return false;
    // One notch moves by the average line height: 10 lines, 200 high in all, give 20.
    const float line = length / float(m_layout.lineCount());
    // Turning away from the user shows the lines above.
    m_scroll = std::clamp(m_scroll - notches.y * line, 0.f, length - room);
    // Set directly, because scrollToCaret() would pull the view back to the caret.
    m_textLabel->setPosition(textOrigin());
    return true;
}

// More than a query: it can close the keyboard and so call the delegate. Entry points that change
// the text ask it first.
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

// The caret may stand on either side of the anchor: caret 2 and anchor 5 give [2, 5), and so do 5
// and 2. Equal ends mean no selection.
std::pair<std::size_t, std::size_t> EditBox::getSelection() const
{
    return {std::min(m_caret, m_anchor), std::max(m_caret, m_anchor)};
}

std::string EditBox::getComposition() const
{
    return TextLayout::encodeUtf8(m_composition);
}

// True means the key was used and the caller stops the event. That includes keys that changed
// nothing, such as BACKSPACE at the start of the text.
bool EditBox::handleKey(KeyCode key, unsigned modifiers)
{
    // While an input method composes, its keys are its own.
    if (!m_composition.empty())
        return false;
    const bool extend = (modifiers & KEY_MODIFIER_SHIFT) != 0;
    const bool ctrl = (modifiers & KEY_MODIFIER_CTRL) != 0;
    const auto [first, last] = getSelection();
    // Up and down keep aiming at the x where their run began, held in m_goalX, so crossing a short
    // line does not lose the column. Another key resets it to -1, which stands for none.
    const bool vertical = key == KeyCode::UP_ARROW || key == KeyCode::DOWN_ARROW;
    if (!vertical)
        m_goalX = -1.f;
    const std::size_t line = m_layout.lineOf(m_caret);
    switch (key) {
    case KeyCode::LEFT_ARROW:
        // Without Shift, a selection collapses to its left end instead of the caret taking a step:
        // caret 5 and anchor 2 give 2. RIGHT_ARROW does the same with the right end.
        moveCaret(first != last && !extend ? first : (m_caret > 0 ? m_caret - 1 : 0), extend);
        return true;
    case KeyCode::RIGHT_ARROW:
        moveCaret(first != last && !extend ? last : std::min(m_caret + 1, m_chars.size()), extend);
        return true;
    case KeyCode::UP_ARROW:
    case KeyCode::DOWN_ARROW: {
        if (m_goalX < 0.f)
            m_goalX = m_layout.caretX(m_caret);
        const float goal = m_goalX;
        // Past the first or last line the caret goes to the text's start or end.
        if (key == KeyCode::UP_ARROW)
            moveCaret(line == 0 ? 0 : m_layout.indexOnLine(line - 1, goal), extend);
        else
            moveCaret(line + 1 >= m_layout.lineCount() ? m_chars.size() : m_layout.indexOnLine(line + 1, goal), extend);
        m_goalX = goal;
        return true;
    }
    // HOME and END go by lines as laid out, so in a wrapped paragraph they stop at the wrap.
    case KeyCode::HOME:
        moveCaret(m_layout.lineBegin(line), extend);
        return true;
    case KeyCode::END:
        moveCaret(m_layout.lineEnd(line), extend);
        return true;
    case KeyCode::BACKSPACE:
        deleteBackward();
        return true;
    case KeyCode::DELETE:
        // deleteSelection() reports its own change, so one press removes either the selection or
        // the character after the caret, not both.
        if (!deleteSelection() && m_caret < m_chars.size()) {
            m_chars.erase(m_caret, 1);
            textChangedByUser();
        }
        return true;
    case KeyCode::ENTER:
        if (isMultiline())
            insertText("\n");
        else
            submit();
        return true;
    case KeyCode::A:
        // Without Ctrl the letter is left alone here; its text arrives through onTextInput. C, X
        // and V do the same.
        if (!ctrl)
            return false;
        // The anchor is set first and the caret moved with extend, since a plain move would pull
        // the anchor along and select nothing.
        m_anchor = 0;
        moveCaret(m_chars.size(), true);
        return true;
    case KeyCode::C:
        if (!ctrl)
            return false;
        copySelection();
        return true;
    case KeyCode::X:
        if (!ctrl)
            return false;
        // Cut removes the text when the copy succeeded, so a password or a refused clipboard
        // leaves it in place.
        if (copySelection())
            deleteSelection();
        return true;
    case KeyCode::V:
        if (!ctrl)
            return false;
        // Pasting takes the same way as typing, so line breaks are filtered and the maximum length
        // holds.
        insertText(TextInputHost::getInstance()->getClipboardText());
        return true;
    default:
        return false;
    }
}

// Composed text lives in m_composition and on the label, outside m_chars and m_text, until
// insertText() commits it. An empty string ends the composition.
void EditBox::setComposition(const std::string& utf8)
{
    if (!acceptsInput())
        return;
    const std::u32string composition = TextLayout::decodeUtf8(utf8);
    if (composition == m_composition)
        return;
    // Composing over a selection replaces it, as typing does.
    if (!composition.empty())
        deleteSelection();
    m_composition = composition;
    refreshLabels();
    caretMoved();
}

// An index past the end lands on the end. Without extend the anchor follows, which drops the
// selection. m_goalX is left alone so that up and down can use this too.
void EditBox::moveCaret(std::size_t index, bool extend)
{
    m_caret = std::min(index, m_chars.size());
    if (!extend)
        m_anchor = m_caret;
    caretMoved();
}

// Returns true when something was inserted. Carriage returns are dropped, and in a one-line box
// line feeds as well: a pasted "a\r\nb" becomes "ab" there and keeps one line feed in a multiline
// box.
bool EditBox::insertText(const std::string& utf8Text)
{
    if (!acceptsInput())
        return false;
    std::u32string typed = TextLayout::decodeUtf8(utf8Text);
    std::erase(typed, U'\r');
    if (!isMultiline())
        std::erase(typed, U'\n');
    const auto [first, last] = getSelection();
    // Counted in code points, with the selected ones as free room because they are about to be
    // replaced. With a limit of 10, 9 characters and 3 of them selected, 6 are kept and the first
    // 4 typed ones fit.
    if (m_maxLength > 0) {
        const std::size_t kept = m_chars.size() - (last - first);
        const std::size_t room = kept < std::size_t(m_maxLength) ? std::size_t(m_maxLength) - kept : 0;
        typed.resize(std::min(typed.size(), room));
    }
    // A commit ends the composition, whether or not its text fits.
    const bool composed = !m_composition.empty();
    m_composition.clear();
    if (typed.empty()) {
        // replaceSelection() would refresh the label; on this path the composed characters must be
        // taken off it here.
        if (composed) {
            refreshLabels();
            caretMoved();
        }
        return false;
    }
    replaceSelection(typed);
    return true;
}

bool EditBox::deleteBackward()
{
    if (!acceptsInput())
        return false;
    if (deleteSelection())
        return true;
    if (m_caret == 0)
        return false;
    m_chars.erase(m_caret - 1, 1);
    m_caret = m_anchor = m_caret - 1;
    textChangedByUser();
    return true;
}

// With nothing selected this is a plain insertion at the caret. Replacing [1, 3) of "hello" by "a"
// gives "halo" with the caret at 2.
void EditBox::replaceSelection(const std::u32string& text)
{
    const auto [first, last] = getSelection();
    m_chars.replace(first, last - first, text);
    m_caret = m_anchor = first + text.size();
    textChangedByUser();
}

// False tells the caller that nothing was selected, so that it can delete a single character
// instead.
bool EditBox::deleteSelection()
{
    const auto [first, last] = getSelection();
    if (first == last)
        return false;
    replaceSelection(std::u32string());
    return true;
}

bool EditBox::copySelection()
{
    const auto [first, last] = getSelection();
    // A password never leaves the box.
    if (first == last || m_password)
        return false;
    return TextInputHost::getInstance()->setClipboardText(TextLayout::encodeUtf8(m_chars.substr(first, last - first)));
}

bool EditBox::submit()
{
    if (!acceptsInput())
        return false;
    // The delegate may let go of the box, and closeKeyboard() still needs it. If the callback
    // already closed the keyboard, that call does nothing.
    RefPtr<EditBox> keep(this);
    if (m_delegate)
        m_delegate->editBoxReturn(this);
    closeKeyboard();
    return true;
}

// Callers set m_chars, caret and anchor first. The order matters: the refresh rebuilds m_layout,
// caretMoved() measures with it, and the delegate comes last because it may change or release the
// box.
void EditBox::textChangedByUser()
{
    RefPtr<EditBox> keep(this);
    m_text = TextLayout::encodeUtf8(m_chars);
    m_goalX = -1.f;
    refreshLabels();
    caretMoved();
    if (m_delegate)
        m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::refreshLabels()
{
    if (!m_textLabel)
        return;
    // One asterisk per code point, so that layout indices still match m_chars.
    std::u32string shown = m_password ? std::u32string(m_chars.size(), U'*') : m_chars;
    // The composition is inserted at the caret in the shown string alone, so layout indices behind
    // the caret are shifted by its length.
    shown.insert(std::min(m_caret, shown.size()), m_composition);
    m_textLabel->setString(TextLayout::encodeUtf8(shown));
    // Read after setString(), as caret, selection and scrolling are all measured on these lines.
    m_layout = CaretLayout(m_textLabel->getLines());
    // Composed text counts as shown, so the placeholder goes away as soon as a composition starts.
    const bool empty = shown.empty();
    m_textLabel->setVisible(!empty);
    m_placeholderLabel->setVisible(empty);
    scrollToCaret();
}

void EditBox::placeLabels()
{
    // Does nothing until init() has made the labels.
    if (!m_textLabel)
        return;
    const Rect inside = insideRect();
    m_clip->setClippingRegion(inside);
    // Several lines wrap inside the box's width and grow downwards; one line grows to the right.
    m_textLabel->setDimensions(isMultiline() ? inside.size.width : 0.f, 0.f);
    if (isMultiline()) {
        m_placeholderLabel->setDimensions(inside.size.width, inside.size.height);
        m_placeholderLabel->setVerticalAlignment(TextVAlignment::TOP);
        m_placeholderLabel->setAnchorPoint(Vec2(0.f, 1.f));
        m_placeholderLabel->setPosition(inside.getMinX(), inside.getMaxY());
    } else {
        m_placeholderLabel->setDimensions(0.f, 0.f);
        m_placeholderLabel->setAnchorPoint(Vec2(0.f, 0.5f));
        m_placeholderLabel->setPosition(inside.getMinX(), inside.getMidY());
    }
    // A new width can move the line breaks, so the layout is built again.
    refreshLabels();
}

// A box smaller than its padding gets an empty inside, not a negative one.
Rect EditBox::insideRect() const
{
    const Size& size = getContentSize();
    return Rect(kPadding, kPadding, std::max(size.width - 2 * kPadding, 0.f),
                std::max(size.height - 2 * kPadding, 0.f));
}

// Top-left corner of the whole text in node space. Scrolling moves several lines up and a single
// line left: with the inside's top at 92 and a scroll of 20 the text starts at 112.
Vec2 EditBox::textOrigin() const
{
    const Rect inside = insideRect();
    if (isMultiline())
        return Vec2(inside.getMinX(), inside.getMaxY() + m_scroll);
    return Vec2(inside.getMinX() - m_scroll, inside.getMidY() + m_layout.height() * 0.5f);
}

// Caret index in the shown string: with the caret at 2 in "abcd" and "xy" composed, the label
// shows "abxycd" and the caret stands at 4.
std::size_t EditBox::shownCaret() const
{
    return m_caret + m_composition.size();
}

// Works on one axis: down for several lines, to the right for one. Caret begin and end, visible
// room and text length are all taken along it.
void EditBox::scrollToCaret()
{
    const Rect inside = insideRect();
    const std::size_t caret = shownCaret();
    float begin = m_layout.caretTop(caret);
    float end = begin + m_layout.caretHeight(caret);
    float room = inside.size.height;
    float length = m_layout.height();
    if (!isMultiline()) {
        begin = m_layout.caretX(caret);
        end = begin + kCaretWidth;
        room = inside.size.width;
        // Leaves room for the caret behind the last character.
        length = m_layout.width() + kCaretWidth;
    }
    if (begin < m_scroll)
        m_scroll = begin;
    // Moves just far enough: in a room of 184, a caret ending at 202 sets a scroll of 18.
    if (end > m_scroll + room)
        m_scroll = end - room;
    // After a deletion this pulls the text back, so that no needless gap stays behind its end.
    m_scroll = std::clamp(m_scroll, 0.f, std::max(0.f, length - room));
    m_textLabel->setPosition(textOrigin());
}

void EditBox::caretMoved()
{
    m_blink = 0.f;
    scrollToCaret();
    if (isEditing()) {
        // Tells the input host where the caret is in world space. The minimum and the absolute
        // difference keep the rectangle's size positive when the box is mirrored.
        const Rect caret = getCaretRect();
        const AffineTransform toWorld = getNodeToWorldTransform();
        const Vec2 a = toWorld.apply(caret.origin);
        const Vec2 b = toWorld.apply(Vec2(caret.getMaxX(), caret.getMaxY()));
        TextInputHost::getInstance()->setTextInputRect(
            Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
    }
}

Rect EditBox::getCaretRect() const
{
    const std::size_t caret = shownCaret();
    const Vec2 origin = textOrigin();
    float height = m_layout.caretHeight(caret);
    if (height <= 0.f)
        height = m_fontSize;
    // Layout y runs down, so it is subtracted; the rectangle then starts at the caret's bottom.
    const float top = origin.y - m_layout.caretTop(caret);
    return Rect(origin.x + m_layout.caretX(caret), top - height, kCaretWidth, height);
}

bool EditBox::isCaretShown() const
{
    // With a period of 1, a blink time of 0.3 shows the caret, 0.7 hides it and 1.2 shows it
    // again.
    return isEditing() && std::fmod(m_blink, kBlinkPeriod) < kBlinkPeriod * 0.5f;
}

Rect EditBox::getScrollMarkRect() const
{
    const Rect inside = insideRect();
    if (isMultiline()) {
        const float length = m_layout.height();
        if (length <= inside.size.height || length <= 0.f)
            return Rect();
        // The mark is to the room as the room is to the text: room 100 and text 400 make it 25
        // high. At the full scroll of 300 its top is 75 down, so it ends at the bottom.
        const float height = inside.size.height * inside.size.height / length;
        const float top = inside.getMaxY() - inside.size.height * m_scroll / length;
        return Rect(getContentSize().width - (kPadding + kMarkWidth) * 0.5f, top - height, kMarkWidth, height);
    }
    const float length = m_layout.width() + kCaretWidth;
    if (length <= inside.size.width)
        return Rect();
    const float width = inside.size.width * inside.size.width / length;
    const float left = inside.getMinX() + inside.size.width * m_scroll / length;
    return Rect(left, (kPadding - kMarkWidth) * 0.5f, width, kMarkWidth);
}

void EditBox::update(float dt)
{
    // Wrapping at whole periods keeps the number small without disturbing the blink.
    m_blink = std::fmod(m_blink + dt, kBlinkPeriod * 2.f);
}

void EditBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    const Size& size = getContentSize();
    if (m_background)
        drawPicture(renderer, *m_background, size, nodeToWorld, getColor(), opacity);
    // The scroll mark shows with or without focus; everything after the check below belongs to
    // editing.
    fill(renderer, getScrollMarkRect(), nodeToWorld, kScrollMark, opacity);
    if (!isEditing())
        return;
    const Rect inside = insideRect();
    const Vec2 origin = textOrigin();
    const Color4B ink = m_textLabel->getTextColor();
    // Each line's part of a range, as rectangles in the box's space.
    auto eachSpan = [&](std::size_t from, std::size_t to, auto&& paint) {
        // Starts at the line holding `from` and stops at the first one beginning after `to`, so a
        // range over several lines is painted piece by piece.
        for (std::size_t line = m_layout.lineOf(from); line < m_layout.lineCount(); ++line) {
            const TextLineBox& box = m_layout.lines()[line];
            if (box.begin > to)
                break;
            const auto [left, right] = m_layout.spanOnLine(line, from, to);
            paint(box, origin.x + left, origin.x + right, origin.y - box.top);
        }
    };
    const std::pair<std::size_t, std::size_t> selection = getSelection();
    const std::size_t first = selection.first;
    const std::size_t last = selection.second;
    // Skipped while composing: the selection counts in m_chars, while the layout also holds the
    // composed characters.
    if (first != last && m_composition.empty())
        eachSpan(first, last, [&](const TextLineBox& box, float left, float right, float top) {
            // A selected line break shows as a little room at the line's end.
            const float width = std::max(right - left, box.end < last && box.end >= first ? 4.f : 0.f);
            // The box paints this itself, outside m_clip, so it has to be cut to the inside here.
            fill(renderer, intersect(Rect(left, top - box.height, width, box.height), inside), nodeToWorld, kSelection,
                 opacity);
        });
    if (!m_composition.empty())
        eachSpan(m_caret, shownCaret(), [&](const TextLineBox& box, float left, float right, float top) {
            // Baseline in node space: a line with its top at 60 and its baseline 13 below gives
            // 47, and the underline covers 44 to 45.5.
            const float baseline = top - (box.baseline - box.top);
            fill(renderer, intersect(Rect(left, baseline - 3.f, right - left, 1.5f), inside), nodeToWorld, ink,
                 opacity);
        });
    if (isCaretShown())
        fill(renderer, intersect(getCaretRect(), inside), nodeToWorld, ink, opacity);
    for (const Rect& edge :
         {Rect(0.f, 0.f, size.width, kBorderWidth), Rect(0.f, size.height - kBorderWidth, size.width, kBorderWidth),
          Rect(0.f, 0.f, kBorderWidth, size.height), Rect(size.width - kBorderWidth, 0.f, kBorderWidth, size.height)})
        fill(renderer, edge, nodeToWorld, kFocusBorder, opacity);
}

}  // namespace platform::ui
