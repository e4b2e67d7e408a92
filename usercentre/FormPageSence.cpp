/*
 * Builds and runs a text form whose pictures, texts, positions, post and way back come from
 * m_profile. init() lays out the page and fills the boxes, and edits decide whether OK can be
 * pressed. OK posts the texts, locks the input and shows the dialog, whose listener turns the
 * answer into sent or failed. From sent the user leaves; from failed giveBackForAnotherTry()
 * unlocks the page with the texts still in place. A derived page needs only to supply a profile.
 */
#include "usercentre/FormPageSence.h"

#include "platform/scene/Label.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

const Color3B kBlack{0, 0, 0};
constexpr int kContentMaxLength = 500;
constexpr int kContactMaxLength = 30;

}  // namespace

bool FormPageSence::init()
{
    if (!UserCentreLayer::init()) {
        return false;
    }
    KeyValueStore* store = KeyValueStore::getInstance();
    m_userId = store->getStringForKey("user_id", "");

    addPicture(m_profile.background, 50, 50, 1, -1);
    if (m_profile.showsUserId) {
        Label* id = addLabel("ID:" + m_userId, {36, kBlack}, 1, 3);
        // Anchored at its left edge, so a longer id grows to the right from the 1 percent mark
        // instead of off the window.
        id->setAnchorPoint(Vec2(0.f, 0.5f));
    }
    // A title picture takes precedence; headingKey is read only without one.
    if (m_profile.titlePicture) {
        addPicture(m_profile.titlePicture, 50, m_profile.titleY, 0.5f, 0);
    } else {
        addLabel(text(m_profile.headingKey), {60, kBlack}, 50, m_profile.titleY);
    }
    if (m_profile.explanationKey) {
        addLabel(text(m_profile.explanationKey), {38, kBlack, Size(800, 400)}, 50, m_profile.explanationY);
    }
    m_contentBox = addBox(m_profile.contentY, Size(528, 228), "comment_editbox_bg.png", m_profile.contentPlaceholderKey,
                          m_profile.placeholderFontSize, kContentMaxLength, true);
    if (m_profile.hasContact) {
        m_contactBox = addBox(m_profile.contactY, Size(528, 62), "comment_editbox_contact_bg.png",
                              "tousujubao_hit_contact", 25, kContactMaxLength, false);
        // The hidden box serves as a carrier: its text is still filled below and read by
        // commitRequest().
        m_contactBox->setVisible(false);
    }
    // Filling from the stored texts is not the user's change: OK stays disabled.
    if (m_profile.contentFillKey) {
        m_contentBox->setText(store->getStringForKey(m_profile.contentFillKey, ""));
    }
    if (m_contactBox && m_profile.contactFillKey) {
        m_contactBox->setText(store->getStringForKey(m_profile.contactFillKey, ""));
    }
    m_okButton = addButton(m_profile.okPicture, nullptr, 0, 30, m_profile.buttonsY, 0.75f, kOkTag);
    // Enabled later by editBoxTextChanged(), once an edit leaves text in the content box.
    m_okButton->setEnabled(false);
    addButton("comment_btn_cancel.png", nullptr, 0, 70, m_profile.buttonsY, 0.75f, kCancelTag);
    // Comes after the page's parts so that the dialog frame, added at the same order as the boxes,
    // is drawn above them.
    initDialog();
    listenToTouchesAndKeys();
    return true;
}

ui::EditBox* FormPageSence::addBox(float y, const Size& size, const char* picture, const char* placeholderKey,
                                   float placeholderSize, int maxLength, bool multiline)
{
    ui::EditBox* box = ui::EditBox::create(size, picture);
    box->setFontName("Marker Felt");
    box->setFontSize(kTextFontSize);
    box->setFontColor(kBlack);
    box->setPlaceHolder(text(placeholderKey));
    box->setPlaceholderFontSize(placeholderSize);
    box->setMaxLength(maxLength);
    box->setInputMode(multiline ? ui::EditBox::InputMode::ANY : ui::EditBox::InputMode::SINGLE_LINE);
    // Both boxes report to this page, and the handlers below look at the content box whichever box
    // sent the event.
    box->setDelegate(this);
    SenceEffects::placeAt(box, 50, y);
    SenceEffects::scaleBy(box, m_profile.boxScale, m_profile.boxScale);
    addChild(box, 0);
    return box;
}

void FormPageSence::initDialog()
{
    m_dialog.build(this, config,
                   [this](Ref* sender, ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
    m_dialog.addPicture(FormDialog::Look::Sent, m_profile.dialogPanel, 50, 50, 0.9f);
    m_dialog.addButton(FormDialog::Look::Sent, "comment_btn_back.png", nullptr, 0, 50, 40, 0.9f, kDialogTag);
}

void FormPageSence::commitRequest()
{
    FormTexts texts;
    texts.comment = m_contentBox->getText();
    // A form without a contact box posts an empty contact.
    texts.contact = m_contactBox ? m_contactBox->getText() : std::string();
    texts.userId = m_userId;
    // The profile's post is dereferenced unchecked, so every profile must set it. The texts are
    // read at the moment of the press.
    FormPost::send(*m_profile.post, texts, m_dialog.answerListener());
}

void FormPageSence::onButtonClicked(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED) {
        return;
    }
    const int tag = static_cast<Node*>(sender)->getTag();
    const FormDialog::Look look = m_dialog.look();
    // The dialog frame does not take touches, so the look keeps the page's OK and cancel from
    // acting while the dialog shows.
    if (tag == kOkTag && look == FormDialog::Look::Hidden) {
        playClick();
        commitRequest();
        // OK and the boxes are locked until the user asks for another try, so the text on the page
        // stays the one that was posted.
        m_okButton->setEnabled(false);
        m_contentBox->setEnabled(false);
        if (m_contactBox) {
            m_contactBox->setEnabled(false);
        }
        m_dialog.show(FormDialog::Look::Sending);
    } else if (tag == kCancelTag && look == FormDialog::Look::Hidden) {
        playClick();
        leave();
    } else if (tag == kDialogTag && look == FormDialog::Look::Sent) {
        playClick();
        leave();
    } else if (tag == FormDialog::kTryAgainTag && look == FormDialog::Look::Failed) {
        playClick();
        giveBackForAnotherTry();
    }
}

void FormPageSence::giveBackForAnotherTry()
{
    // Hiding the dialog first makes the next OK count as a fresh send, since OK acts only under
    // the Hidden look.
    m_dialog.show(FormDialog::Look::Hidden);
    m_contentBox->setEnabled(true);
    if (m_contactBox) {
        m_contactBox->setEnabled(true);
    }
    // Judged by the text present, not by an edit: a text that failed to go can be sent again
    // unchanged, even one filled from the store.
    m_okButton->setEnabled(!m_contentBox->getText().empty());
}

void FormPageSence::editBoxEditingDidBegin(ui::EditBox*)
{
    // Sets the content box's sizes again each time either box starts being edited.
    m_contentBox->setFontSize(kTextFontSize);
    m_contentBox->setPlaceholderFontSize(m_profile.placeholderFontSize);
}

void FormPageSence::editBoxTextChanged(ui::EditBox*, const std::string&)
{
    // The content alone decides: typing a contact with no content leaves OK disabled.
    m_okButton->setEnabled(!m_contentBox->getText().empty());
}

// Ending the input posts nothing; that is left to the OK button.
void FormPageSence::editBoxReturn(ui::EditBox*) {}

void FormPageSence::keyback()
{
    // Leaves under any look, also while a post is on its way, whereas the cancel button acts only
    // with the dialog hidden.
    playClick();
    leave();
}

void FormPageSence::leave()
{
    // The target scene is built only now, by a call without a null check, so every profile must
    // name a backTarget.
    fadeTo(m_profile.backTarget());
}
