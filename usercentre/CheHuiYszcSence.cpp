/*
 * Runs consent withdrawal as a one-way flow: a page with confirm and cancel, then a dialog that
 * follows the posted request. onButtonClicked() drives it by pairing the pressed button's tag with
 * the dialog's look, so a button acts in its own stage alone. The stored consent state is cleared
 * on confirm without waiting for the answer, and sending again repeats the post only. m_ending
 * closes the flow once exit is pressed.
 */
#include "usercentre/CheHuiYszcSence.h"

#include "platform/action/CallFunc.h"
#include "platform/action/DelayTime.h"
#include "platform/action/Sequence.h"
#include "platform/base/Ref.h"
#include "platform/director/Director.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "shell/MenuSence.h"
#include "shell/SenceScene.h"
#include "usercentre/FormPost.h"
#include "usercentre/MySence.h"

using namespace platform;

Scene* CheHuiYszcSence::createScene()
{
    return SenceScene::holding(create());
}

CheHuiYszcSence* CheHuiYszcSence::create()
{
    return createWithInit<CheHuiYszcSence>();
}

bool CheHuiYszcSence::init()
{
    if (!UserCentreLayer::init()) {
        return false;
    }
    m_userId = KeyValueStore::getInstance()->getStringForKey("user_id", "");
    const Color3B black{0, 0, 0};
    addPicture("del_account_bg.png", 50, 50, 1, -1);
    addLabel(text("my_btn_chtyyszc"), {60, black}, 50, 70);
    addLabel(text("my_chtyyszc_content"), {50, black, Size(760, 800)}, 50, 35);
    // Both buttons are kept because confirm later disables the one and hides the other; the
    // confirm button also runs the exit delay.
    m_confirmButton = addButton("my_btn_bg.png", "chtyyszc_btn_ok", 40, 25, 13, 0.5f, kConfirmTag);
    m_cancelButton = addButton("my_btn_bg.png", "chtyyszc_btn_cancel", 40, 75, 13, 0.5f, kCancelTag);
    initDialog();
    listenToTouchesAndKeys();
    return true;
}

void CheHuiYszcSence::initDialog()
{
    using Look = FormDialog::Look;
    // Passing an own failed text makes FormDialog leave out its try-again button, so the failed
    // look has just the two buttons added below.
    m_dialog.build(
        this, config, [this](Ref* sender, ui::Widget::TouchEventType type) { onButtonClicked(sender, type); },
        "chtyyszc_failed_content");
    m_dialog.addPicture(Look::Sent, "my_dialog_bg.png", 50, 50, 0.9f);
    m_dialog.addLabel(Look::Sent, text("chtyyszc_dialog_title"), 70, 50, 55);
    m_dialog.addButton(Look::Sent, "my_btn_bg.png", "chtyyszc_dialog_btn_exit", 40, 50, 40, 0.5f, kExitTag);
    // Consent is already withdrawn here, so the failure offers no way back to the page.
    m_dialog.addButton(Look::Failed, "my_btn_bg.png", "chtyyszc_failed_btn_send_again", 40, 30, 41, 0.5f,
                       kSendAgainTag);
    m_dialog.addButton(Look::Failed, "my_btn_bg.png", "chtyyszc_dialog_btn_exit", 40, 70, 41, 0.5f, kExitTag);
}

void CheHuiYszcSence::commitRequest()
{
    FormTexts texts;
    texts.userId = m_userId;
    FormPost::send(FormPost::consentWithdrawal, texts, m_dialog.answerListener());
}

void CheHuiYszcSence::onButtonClicked(Ref* sender, ui::Widget::TouchEventType type)
{
    // m_ending blocks further presses during the 0.2 s before the app ends, so a second exit press
    // cannot start another delay.
    if (type != ui::Widget::TouchEventType::ENDED || m_ending) {
        return;
    }
    const int tag = static_cast<Node*>(sender)->getTag();
    const FormDialog::Look look = m_dialog.look();
    // The look is checked as well as the tag because the dialog frame takes no touches for itself,
    // so it does not shield the page's buttons.
    if (tag == kConfirmTag && look == FormDialog::Look::Hidden) {
        playClickIfSoundOn();
        m_confirmButton->setEnabled(false);
        // Consent is withdrawn from here on, whatever the request's fate: nothing may offer to think again.
        m_cancelButton->setVisible(false);
        commitRequest();
        KeyValueStore* store = KeyValueStore::getInstance();
        // The stored flags and the host are updated whatever the answer, so a failed post still
        // leaves consent withdrawn.
        store->setBoolForKey("isBaseMode", false);
        callAndroid(false);
        store->setBoolForKey("isUserAgreeYszc", false);
        m_dialog.show(FormDialog::Look::Sending);
    } else if (tag == kCancelTag && look == FormDialog::Look::Hidden) {
        keyback();
    } else if (tag == kExitTag && (look == FormDialog::Look::Sent || look == FormDialog::Look::Failed)) {
        playClickIfSoundOn();
        m_ending = true;
        doDelayExit();
    } else if (tag == kSendAgainTag && look == FormDialog::Look::Failed) {
        playClickIfSoundOn();
        commitRequest();
        // Going from Failed to Sending starts the dialog's minimum sending time: a failure after
        // 0.2 s shows at 1 s, a success at once.
        m_dialog.show(FormDialog::Look::Sending);
    }
}

void CheHuiYszcSence::onBackKey()
{
    // After confirm the dialog never returns to Hidden, so from then on the key does nothing.
    if (!m_dialog.isShown()) {
        keyback();
    }
}

void CheHuiYszcSence::keyback()
{
    playClickIfSoundOn();
    fadeTo(MySence::createScene());
}

void CheHuiYszcSence::doDelayExit()
{
    // The action belongs to the confirm button, so the exit depends on that button staying in the
    // running scene.
    m_confirmButton->runAction(Sequence::create(
        {DelayTime::create(0.2f), CallFuncN::create([this](Node* node) { doDelayExitCallback(node); })}));
}

void CheHuiYszcSence::doDelayExitCallback(Node*)
{
    Director::getInstance()->end();
}

void CheHuiYszcSence::callAndroid(bool flag)
{
    MenuSence::callAndroid(flag);
}
