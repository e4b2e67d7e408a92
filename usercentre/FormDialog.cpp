/*
 * Shows the progress of a form post as one frame with three groups, of which at most one is
 * visible. build() makes the frame, the sending and failed parts and the listener; the page then
 * adds its own parts to the sent or failed group. After that show() is the single place where the
 * look changes, called by the page for presses and by the listener for answers. When a failed post
 * is sent again directly, a timer and two flags hold a quick failure back.
 */
#include "usercentre/FormDialog.h"

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

const Size kDesign(480.f, 800.f);
constexpr const char* kResendKey = "FormDialog.resend";

// Turns percent of the 480 x 800 frame into a position: 50, 56 gives 240, 448. Window scaling is
// left out here because the frame carries it for its children.
void placeInDialog(Node* node, float x, float y, float scale)
{
    node->setPosition(kDesign.width * x / 100.f, kDesign.height * y / 100.f);
    node->setScale(scale);
}

}  // namespace

// Must run before show(), which uses the frame and its groups unchecked. Parts added earlier would
// be dropped, as their group is still null.
void FormDialog::build(Node* page, ConfigTable* config, const ui::Widget::ccWidgetTouchCallback& onButton,
                       const char* ownFailedTextKey)
{
    m_config = config;
    m_onButton = onButton;
    m_frame = ui::Layout::create();
    m_frame->setContentSize(kDesign);
    m_frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(m_frame, 50, 50);
    SenceEffects::scaleBy(m_frame, 1, 1);
    m_frame->setName("formDialog");
    page->addChild(m_frame, 0);
    putPicture(m_frame, "resultbg.png", 50, 50, 1);

    m_sending = addGroup("dialogSending");
    putPicture(m_sending, "my_dialog_bg.png", 50, 50, 0.9f);
    putLabel(m_sending, uiText("form_post_sending"), 44, 50, 50);

    // Stays empty here; without parts from the page, a sent post would show only the dimmed frame.
    m_sent = addGroup("dialogSent");

    m_failed = addGroup("dialogFailed");
    putPicture(m_failed, "my_dialog_bg.png", 50, 50, 0.9f);
    putLabel(m_failed, uiText(ownFailedTextKey ? ownFailedTextKey : "form_post_failed"), 40, 50, 56);
    if (!ownFailedTextKey) {
        putButton(m_failed, "my_btn_bg.png", uiText("form_post_failed_btn"), 40, 50, 40, 0.5f, kTryAgainTag);
    }
    // Comes after the three groups are made, since show() sets the visibility of each.
    show(Look::Hidden);
    // The listener captures this, so the dialog must stay at the same address after build().
    m_answerListener = std::make_shared<FormPostListener>([this](bool reached) {
        // An answer counts only while the sending look shows; in any other look it is dropped.
        if (m_look != Look::Sending) {
            return;
        }
        // A failure within the resend's minimum time is only noted, and the timer in show() brings
        // up the failed look. A success passes straight through.
        if (!reached && m_resendShowing) {
            m_failureWaiting = true;
            return;
        }
        show(reached ? Look::Sent : Look::Failed);
    });
}

ui::Layout* FormDialog::addGroup(const std::string& name)
{
    ui::Layout* group = ui::Layout::create();
    group->setContentSize(kDesign);
    group->setName(name);
    m_frame->addChild(group);
    return group;
}

ui::Layout* FormDialog::pageGroup(Look look) const
{
    if (look == Look::Sent) {
        return m_sent;
    }
    return look == Look::Failed ? m_failed : nullptr;
}

std::string FormDialog::uiText(const char* key) const
{
    return key ? m_config->getValue(key, Value()).asString() : std::string();
}

void FormDialog::putPicture(Node* group, const std::string& picture, float x, float y, float scale)
{
    Sprite* sprite = Sprite::createWithTexture(TextureCache::getInstance()->addImage(picture));
    placeInDialog(sprite, x, y, scale);
    group->addChild(sprite);
}

void FormDialog::putLabel(Node* group, const std::string& value, float fontSize, float x, float y)
{
    // A box a little narrower than the panel, so a long text wraps inside it.
    Label* label = Label::createWithSystemFont(value, "Arial", fontSize, Size(680.f, 240.f), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    label->setTextColor(Color4B{0, 0, 0, 255});
    // Text is laid out at double size and halved here: font size 44 reads as 22 units, and the 680
    // x 240 box covers 340 x 120 of the frame.
    placeInDialog(label, x, y, 0.5f);
    group->addChild(label);
}

void FormDialog::putButton(Node* group, const std::string& picture, const std::string& title, float titleSize, float x,
                           float y, float scale, int tag)
{
    ui::Button* button = ui::Button::create(picture, "", "");
    if (!title.empty()) {
        button->setTitleText(title);
        button->setTitleFontSize(titleSize);
    }
    placeInDialog(button, x, y, scale);
    button->setTag(tag);
    // Buttons of both looks share the callback kept by build(), so the page tells them apart by
    // tag.
    button->addTouchEventListener(m_onButton);
    group->addChild(button);
}

void FormDialog::addPicture(Look look, const std::string& picture, float x, float y, float scale)
{
    if (ui::Layout* group = pageGroup(look)) {
        putPicture(group, picture, x, y, scale);
    }
}

void FormDialog::addLabel(Look look, const std::string& value, float fontSize, float x, float y)
{
    if (ui::Layout* group = pageGroup(look)) {
        putLabel(group, value, fontSize, x, y);
    }
}

void FormDialog::addButton(Look look, const std::string& picture, const char* titleKey, float titleSize, float x,
                           float y, float scale, int tag)
{
    if (ui::Layout* group = pageGroup(look)) {
        putButton(group, picture, uiText(titleKey), titleSize, x, y, scale, tag);
    }
}

void FormDialog::show(Look look)
{
    // Sending again from the failed look: an answer that fails at once (no
    // server to hand) would otherwise leave the dialog as it was, as if the
    // press did nothing, so the sending look stays a while first.
    const bool resend = look == Look::Sending && m_look == Look::Failed;
    // Each call first cancels a pending timer and resets both flags, so the hold of an earlier
    // resend cannot change the look set now.
    m_frame->unschedule(kResendKey);
    m_resendShowing = resend;
    m_failureWaiting = false;
    if (resend) {
        m_frame->scheduleOnce(
            [this](float) {
                // Cleared so that later failures are no longer held. A failure at 0.3 s waits for
                // this timer at 1 s; one at 3 s is shown at once by the listener.
                m_resendShowing = false;
                if (m_failureWaiting && m_look == Look::Sending) {
                    show(Look::Failed);
                }
            },
            kResendShownSeconds, kResendKey);
    }
    // Set only after resend has been worked out, which needs the previous look.
    m_look = look;
    m_frame->setVisible(look != Look::Hidden);
    m_sending->setVisible(look == Look::Sending);
    m_sent->setVisible(look == Look::Sent);
    m_failed->setVisible(look == Look::Failed);
}
