/*
 * Lets the user ask for deletion of their information and follows the request in a dialog. OK
 * posts the request and shows the sending look; the dialog's listener then switches to sent or
 * failed. From sent the user leaves, and from failed the page comes back for another press of OK.
 * Tag and look together decide what a press does.
 */
#include "usercentre/DelAccountSence.h"

#include "platform/base/Ref.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "shell/SenceScene.h"
#include "usercentre/MySence.h"

using namespace platform;

Scene* DelAccountSence::createScene()
{
    return SenceScene::holding(create());
}

DelAccountSence* DelAccountSence::create()
{
    return createWithInit<DelAccountSence>();
}

bool DelAccountSence::init()
{
    if (!UserCentreLayer::init()) {
        return false;
    }
    m_userId = KeyValueStore::getInstance()->getStringForKey("user_id", "");
    addPicture("del_account_bg.png", 50, 50, 1, -1);
    addPicture("del_account_title.png", 50, 70, 0.5f, 0);
    addLabel(text("del_acount_content"), {50, Color3B{0, 0, 0}, Size(760, 800)}, 50, 35);
    // Kept so that a press can disable it and a failed post can enable it again.
    m_okButton = addButton("del_account_btn_ok.png", nullptr, 0, 30, 13, 0.75f, kOkTag);
    addButton("comment_btn_back.png", nullptr, 0, 70, 13, 0.75f, kBackTag);
    initDialog();
    listenToTouchesAndKeys();
    return true;
}

void DelAccountSence::initDialog()
{
    // No own failed text is passed, so the dialog brings its own try-again button, whose tag
    // onButtonClicked() handles.
    m_dialog.build(this, config,
                   [this](Ref* sender, ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
    m_dialog.addPicture(FormDialog::Look::Sent, "del_account_dialog_bg.png", 50, 50, 0.9f);
    m_dialog.addButton(FormDialog::Look::Sent, "comment_btn_back.png", nullptr, 0, 50, 40, 0.9f, kDialogTag);
}

void DelAccountSence::commitRequest()
{
    FormTexts texts;
    texts.userId = m_userId;
    FormPost::send(FormPost::informationDeletion, texts, m_dialog.answerListener());
}

void DelAccountSence::onButtonClicked(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED) {
        return;
    }
    const int tag = static_cast<Node*>(sender)->getTag();
    const FormDialog::Look look = m_dialog.look();
    if (tag == kOkTag && look == FormDialog::Look::Hidden) {
        playClickIfSoundOn();
        commitRequest();
        m_okButton->setEnabled(false);
        m_dialog.show(FormDialog::Look::Sending);
    } else if (tag == kBackTag && look == FormDialog::Look::Hidden) {
        keyback();
    } else if (tag == kDialogTag && look == FormDialog::Look::Sent) {
        // keyback() plays the click itself, so neither branch that calls it adds one.
        keyback();
    } else if (tag == FormDialog::kTryAgainTag && look == FormDialog::Look::Failed) {
        playClickIfSoundOn();
        // This returns to the page without posting. The next OK therefore sends from Hidden, and
        // the dialog's minimum sending time does not apply.
        m_dialog.show(FormDialog::Look::Hidden);
        m_okButton->setEnabled(true);
    }
}

void DelAccountSence::keyback()
{
    // The look is not consulted, so leaving works even while a request is on its way.
    playClickIfSoundOn();
    fadeTo(MySence::createScene());
}
