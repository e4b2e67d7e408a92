#pragma once
// The form-page design shared by the feedback, complaint and the two
// correction pages: a content box (and, on the complaint pages, a contact box
// that is never shown but is still sent), OK enabled only by the user's own
// typing, a cancel button and the confirmation dialog. Each page is one
// profile row read by this one implementation.
//
// OK sends the page's post and shows the dialog while it is on its way; the
// confirmation shows only after the form server took it (2xx), otherwise the
// dialog says it did not arrive and its button gives the page back for
// another try. The click sound never consults the sound switch; the back key
// leaves at any moment.

#include <string>

#include "platform/ui/EditBoxDelegate.h"
#include "usercentre/FormDialog.h"
#include "usercentre/FormPost.h"
#include "usercentre/UserCentreLayer.h"

namespace platform::ui {
class Button;
class EditBox;
}  // namespace platform::ui

// A page's row names every field without a default and what it changes of the others.
struct FormPageProfile {
    const char* background;
    // Title picture at (50, titleY) scaled 0.5, or, when null, the heading
    // label of headingKey ("Arial" 60, black) there.
    const char* titlePicture = nullptr;
    const char* headingKey = nullptr;
    float titleY;
    // Explanation label ("Arial" 38 in an 800 x 400 box) at (50, explanationY); null: none.
    const char* explanationKey = nullptr;
    float explanationY = 0;
    // Whether the "ID:" label shows the user id at the bottom left.
    bool showsUserId = false;
    float boxScale;
    float contentY;
    const char* contentPlaceholderKey;
    float placeholderFontSize;
    // Whether the page has the hidden contact box, at (50, contactY).
    bool hasContact = false;
    float contactY = 0;
    // Stored texts filling the boxes at creation; null: the box starts empty.
    const char* contentFillKey = nullptr;
    const char* contactFillKey = nullptr;
    const char* okPicture;
    float buttonsY;
    const char* dialogPanel;
    const FormPostRow* post;
    // Where every way out leads.
    platform::Scene* (*backTarget)();
};

class FormPageSence : public UserCentreLayer, public platform::ui::EditBoxDelegate {
public:
    // Button tags: OK, cancel and the confirmation's button; the content box's text size.
    static constexpr int kOkTag = 1;
    static constexpr int kCancelTag = 2;
    static constexpr int kDialogTag = 3;
    static constexpr int kTextFontSize = 30;

    // Builds the page; false when the layer fails.
    bool init() override;
    // Sends the page's post with the boxes' texts and the user id.
    void commitRequest();
    // Builds the page's confirmation dialog, hidden.
    void initDialog();
    // Click (always) and the back target through a 1 s fade, at any moment.
    void keyback() override;

    // Editing began in either box: the content box's text and placeholder sizes are set again.
    void editBoxEditingDidBegin(platform::ui::EditBox* box) override;
    // The user changed either box: OK is enabled exactly while the content box holds text.
    void editBoxTextChanged(platform::ui::EditBox* box, const std::string& text) override;
    // Return pressed: nothing.
    void editBoxReturn(platform::ui::EditBox* box) override;

    // The page's parts, for tests and tours.
    platform::ui::EditBox* contentBox() const { return m_contentBox; }
    platform::ui::EditBox* contactBox() const { return m_contactBox; }
    platform::ui::Button* okButton() const { return m_okButton; }
    // The confirmation dialog, for tests and tours.
    const FormDialog& dialog() const { return m_dialog; }

protected:
    explicit FormPageSence(const FormPageProfile& profile) : m_profile(profile) {}
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type) override;

private:
    platform::ui::EditBox* addBox(float y, const platform::Size& size, const char* picture, const char* placeholderKey,
                                  float placeholderSize, int maxLength, bool multiline);
    void giveBackForAnotherTry();
    void leave();

    const FormPageProfile& m_profile;
    platform::ui::EditBox* m_contentBox = nullptr;
    platform::ui::EditBox* m_contactBox = nullptr;
    platform::ui::Button* m_okButton = nullptr;
    FormDialog m_dialog;
    std::string m_userId;
};
