#pragma once
// A text box: a background picture stretched to its size, the text (or a
// placeholder while empty), a maximum length in code points. A tap inside an
// enabled, visible box gives it the focus and places the caret; a tap
// anywhere else takes the focus away. The focused box shows a border and a
// blinking caret, and takes the keys and text of the input layer: typing,
// Backspace and Delete at the caret, the arrows (by character and by line),
// Home and End, Shift to select, Ctrl+A/C/X/V with the clipboard of the
// TextInputHost, and an input method's composition shown underlined at the
// caret (its candidate window is placed there). The text scrolls to keep the
// caret shown, with a thin mark when it is longer than the box; the wheel
// scrolls a multi-line box's text a line a notch (the next caret move or
// edit brings the caret back into view). Its lines
// come from the same layout the label draws. A hidden or disabled box cannot
// be edited.

#include <cstddef>
#include <string>
#include <utility>

#include "platform/ui/CaretLayout.h"

#include "platform/ui/EditBoxDelegate.h"
#include "platform/ui/Widget.h"

namespace platform {
class ClippingRectangleNode;
class Label;
}  // namespace platform

namespace platform::ui {

class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS,
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // A box of `size` over the picture (stretched; a missing picture shows
    // none). Null only when out of memory.
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType type = TextureResType::LOCAL);
    ~EditBox() override;
    using Widget::init;
    // The set-up behind create(); false when it fails.
    bool init(const Size& size, const std::string& normalImage, TextureResType type);

    // The box that has the focus, or null.
    static EditBox* getFocused();

    // Code sets the text as given, without notifying the delegate; the caret
    // goes to its end. The maximum length bounds typing only: a value put in
    // by code (one carried along unchanged) is never cut.
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setFontName(const std::string& name);
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const;
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    // Code points; line breaks count. Zero or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return m_maxLength; }
    // ANY takes several lines; every other mode keeps to one line.
    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return m_inputMode; }
    bool isMultiline() const { return m_inputMode == InputMode::ANY; }
    // PASSWORD shows one '*' per character.
    void setInputFlag(InputFlag flag);
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // Not owned; null for none.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    // Disabling the box also ends its editing.
    void setEnabled(bool enabled) override;

    // Whether the box may be edited now (enabled and visible with its ancestors).
    bool isEditable() const;
    // Takes the focus (ending another box's editing first); false when not editable.
    bool openKeyboard();
    // Gives up the focus; nothing when the box does not have it.
    void closeKeyboard();
    bool isEditing() const { return getFocused() == this; }
    // Typing into the focused box at the caret, replacing the selection: the
    // text is cut to the room left, in whole code points (a one-line box
    // drops line breaks). False when nothing changed, the box has not got
    // the focus or cannot be edited.
    bool insertText(const std::string& utf8);
    // Deletes the selection, or else the character before the caret; false
    // when there was none or no focus.
    bool deleteBackward();
    // The return key: tells the delegate, then ends editing; false without focus.
    bool submit();

    // The labels showing the text and the placeholder (tests inspect them).
    Label* getTextLabel() const { return m_textLabel; }
    Label* getPlaceholderLabel() const { return m_placeholderLabel; }
    // The caret and the other end of the selection, in code points of the text.
    std::size_t getCaret() const { return m_caret; }
    std::size_t getSelectionAnchor() const { return m_anchor; }
    // The selected code points as [first, last); empty when none is selected.
    std::pair<std::size_t, std::size_t> getSelection() const;
    // The input method's composition shown at the caret (not part of the text).
    std::string getComposition() const;
    // The caret's rectangle in the box's own space, and whether it shows now
    // (the box has the focus and the blink is in its visible half).
    Rect getCaretRect() const;
    bool isCaretShown() const;
    // How far the text is scrolled (pixels up, or left in a one-line box), and
    // the scroll mark's rectangle in the box's space (empty when the text fits).
    float getScrollOffset() const { return m_scroll; }
    Rect getScrollMarkRect() const;

    // Entering starts watching for taps outside; leaving drops the focus silently.
    void onEnter() override;
    void onExit() override;
    // Resizes the box; the text area follows.
    void setContentSize(const Size& size) override;
    // Draws the stretched background picture, the selection, the composition's
    // underline, the caret, the scroll mark and (while focused) the border.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    // Runs the caret's blink.
    void update(float dt) override;
    // For the create() factories; use those.
    EditBox() = default;

protected:
    void onClicked() override;
    void onTouchEnded(Touch* touch, Event* event) override;
    // A multi-line box whose text is taller than the box scrolls it; false otherwise.
    bool onWheel(const Vec2& notches) override;

private:
    bool acceptsInput();
    // Handles an editing key; false for a key the box leaves to others.
    bool handleKey(KeyCode key, unsigned modifiers);
    void setComposition(const std::string& utf8);
    // Puts the caret at `index`, keeping the selection's anchor when extending.
    void moveCaret(std::size_t index, bool extend);
    // Replaces the selection with `text` (already cut to fit).
    void replaceSelection(const std::u32string& text);
    bool deleteSelection();
    bool copySelection();
    void textChangedByUser();
    // After a change of the text or the composition: labels, layout, scroll.
    void refreshLabels();
    void placeLabels();
    // After the caret moved: blink restarts, scroll follows, candidate window follows.
    void caretMoved();
    void scrollToCaret();
    std::size_t shownCaret() const;
    Vec2 textOrigin() const;
    Rect insideRect() const;

    std::string m_text;
    std::u32string m_chars;
    std::u32string m_composition;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    // The x that Up and Down keep to; negative: take the caret's.
    float m_goalX = -1.f;
    float m_scroll = 0.f;
    float m_blink = 0.f;
    CaretLayout m_layout;
    ClippingRectangleNode* m_clip = nullptr;
    Texture* m_background = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_placeholderLabel = nullptr;
    float m_fontSize = 20.f;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::SINGLE_LINE;
    bool m_password = false;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* m_delegate = nullptr;
    RefPtr<EventListenerTouchOneByOne> m_outsideListener;
    RefPtr<EventListenerKeyboard> m_keyListener;
};

}  // namespace platform::ui
