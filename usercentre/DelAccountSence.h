#pragma once
// The information-deletion page: OK asks the form server to delete the
// user's information; once it has taken the request, the remembered feedback
// and complaint texts are emptied too and the confirmation shows. Every press
// that acts and the back key consult the sound switch; the back key leaves
// for the personal page at any moment.

#include <string>

#include "usercentre/FormDialog.h"
#include "usercentre/FormPost.h"
#include "usercentre/UserCentreLayer.h"

class DelAccountSence : public UserCentreLayer {
public:
    // Button tags: OK, back and the confirmation's button.
    static constexpr int kOkTag = 1;
    static constexpr int kBackTag = 2;
    static constexpr int kDialogTag = 3;

    // A new scene holding a new page; null when it cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static DelAccountSence* create();
    // Builds the page; false when the layer fails.
    bool init() override;
    // Builds the confirmation dialog, hidden.
    void initDialog();
    // Posts the deletion request with the package identifier and the user id.
    void commitRequest();
    // Click (if the sound switch is on) and the personal page through a 1 s fade.
    void keyback() override;

    // The confirmation dialog, for tests and tours.
    const FormDialog& dialog() const { return m_dialog; }

protected:
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type) override;

private:
    std::string m_userId;
    platform::ui::Button* m_okButton = nullptr;
    FormDialog m_dialog;
};
