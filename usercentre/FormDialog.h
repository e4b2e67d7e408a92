#pragma once
// The confirmation dialog of the user centre's form pages: a hidden frame of
// 480 x 800 design units at the window centre, scaled by the window factors,
// with the dimming "resultbg.png" and one of three looks: sending (the post
// is on its way), sent (the page's own confirmation) and failed (no 2xx
// answer came; it says the post may not have reached the form server and,
// unless the page offers its own buttons, its button, tag 4, lets the user
// try again). Children are placed
// in percent of the 480 x 800 units. The frame takes no touches for itself.

#include <memory>
#include <string>

#include "platform/ui/Widget.h"
#include "usercentre/FormPost.h"

namespace platform {
class ConfigTable;
class Label;
class Node;
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace platform

class FormDialog {
public:
    enum class Look { Hidden, Sending, Sent, Failed };
    // Tag of the failed look's button.
    static constexpr int kTryAgainTag = 4;
    // Sent again from the failed look, the sending look shows at least this
    // long before a failure shows again (a success shows at once).
    static constexpr float kResendShownSeconds = 1.f;

    // Builds the hidden frame on `page` (added last, so above the rest); the
    // dialog's buttons report to `onButton`. The failed look says the UI text
    // "form_post_failed" with the try-again button or, when `ownFailedTextKey`
    // is given, that UI text with no button: the page adds its own.
    void build(platform::Node* page, platform::ConfigTable* config,
               const platform::ui::Widget::ccWidgetTouchCallback& onButton, const char* ownFailedTextKey = nullptr);

    // Parts of the sent or the failed look, added by the page in drawing
    // order; a button's title is the UI text of `titleKey` (none when null).
    // Parts for another look are ignored.
    void addPicture(Look look, const std::string& picture, float x, float y, float scale);
    void addLabel(Look look, const std::string& value, float fontSize, float x, float y);
    void addButton(Look look, const std::string& picture, const char* titleKey, float titleSize, float x, float y,
                   float scale, int tag);

    // The listener to hand to FormPost::send: while the sending look shows, the
    // answer turns it into the sent look (reached) or the failed look. It lives
    // with the dialog, so an answer after the page is gone changes nothing.
    std::weak_ptr<FormPostListener> answerListener() const { return m_answerListener; }

    // Shows the frame with that look (Hidden hides it); sending from the
    // failed look holds a failure back for kResendShownSeconds.
    void show(Look look);
    Look look() const { return m_look; }
    bool isShown() const { return m_look != Look::Hidden; }

private:
    platform::ui::Layout* addGroup(const std::string& name);
    // The group a page adds parts of `look` to; null for the others.
    platform::ui::Layout* pageGroup(Look look) const;
    void putPicture(platform::Node* group, const std::string& picture, float x, float y, float scale);
    void putLabel(platform::Node* group, const std::string& value, float fontSize, float x, float y);
    void putButton(platform::Node* group, const std::string& picture, const std::string& title, float titleSize,
                   float x, float y, float scale, int tag);
    std::string uiText(const char* key) const;

    platform::ui::Layout* m_frame = nullptr;
    platform::ui::Layout* m_sending = nullptr;
    platform::ui::Layout* m_sent = nullptr;
    platform::ui::Layout* m_failed = nullptr;
    platform::ConfigTable* m_config = nullptr;
    platform::ui::Widget::ccWidgetTouchCallback m_onButton;
    Look m_look = Look::Hidden;
    // While a resend's sending look has its least time to run, and whether a failure came meanwhile.
    bool m_resendShowing = false;
    bool m_failureWaiting = false;
    std::shared_ptr<FormPostListener> m_answerListener;
};
