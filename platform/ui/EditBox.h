#pragma once
// A text box: a background picture stretched to its size, the text (or a
// placeholder while empty), a maximum length in code points. A tap inside an
// enabled, visible box gives it the focus; a tap anywhere else takes the
// focus away. Text arrives through insertText/deleteBackward/submit on the
// focused box, called by the desktop's text input and by the test harness.
// A hidden or disabled box cannot be edited.

#include <string>

#include "platform/ui/EditBoxDelegate.h"
#include "platform/ui/Widget.h"

namespace platform {
class Label;
}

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

    // Code sets the text as given, without notifying the delegate. The maximum
    // length bounds typing only: a value put in by code (one carried along
    // unchanged) is never cut.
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
    // Typing into the focused box: inserted text is cut to the room left (a
    // one-line box drops line breaks). False when nothing changed, the box
    // has not got the focus or cannot be edited.
    bool insertText(const std::string& utf8);
    // Deletes the last character; false when there was none or no focus.
    bool deleteBackward();
    // The return key: tells the delegate, then ends editing; false without focus.
    bool submit();

    // The labels showing the text and the placeholder (tests inspect them).
    Label* getTextLabel() const { return m_textLabel; }
    Label* getPlaceholderLabel() const { return m_placeholderLabel; }

    // Entering starts watching for taps outside; leaving drops the focus silently.
    void onEnter() override;
    void onExit() override;
    // Resizes the box; the text area follows.
    void setContentSize(const Size& size) override;
    // Draws the stretched background picture.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    // For the create() factories; use those.
    EditBox() = default;

protected:
    void onClicked() override;

private:
    bool acceptsInput();
    void textChangedByUser();
    void refreshLabels();
    void placeLabels();

    std::string m_text;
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
};

}  // namespace platform::ui
