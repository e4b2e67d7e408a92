#pragma once
// The consent-withdrawal page. Confirm asks the form server to delete the
// user's information, clears base mode, tells the host activity that consent
// is withdrawn and clears the stored consent; its dialog then says whether
// the request reached the form server. After it did, the dialog's exit
// button ends the app, 0.2 s after the press. After it did not, the dialog
// says that consent is withdrawn on this device all the same and that the
// request may not have reached the server, and offers to send the request again or to
// leave the app: the withdrawal itself is never called off, and from confirm
// on the cancel button is hidden. Every press that
// acts and the back key consult the sound switch; the back key is ignored
// while the dialog shows.

#include <string>

#include "usercentre/FormDialog.h"
#include "usercentre/UserCentreLayer.h"

class CheHuiYszcSence : public UserCentreLayer {
public:
    // Button tags: confirm, cancel, the dialog's exit button and, after a
    // failed request, its send-again button.
    static constexpr int kConfirmTag = 1;
    static constexpr int kCancelTag = 2;
    static constexpr int kExitTag = 3;
    static constexpr int kSendAgainTag = 5;

    // A new scene holding a new page; null when it cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static CheHuiYszcSence* create();
    // Builds the page; false when the layer fails.
    bool init() override;
    // Builds the dialog, hidden, with its own failed text and buttons.
    void initDialog();
    // Posts the deletion request with the package identifier and the user id; stores nothing.
    void commitRequest();
    // Runs, on the confirm button, 0.2 s of delay and then doDelayExitCallback.
    void doDelayExit();
    // Asks the engine to end.
    void doDelayExitCallback(platform::Node* node);
    // Tells the host activity the consent state (the main menu's host calls).
    static void callAndroid(bool flag);
    // Click (if the sound switch is on) and the personal page through a 1 s fade, whatever the dialog shows.
    void keyback() override;

    // The confirmation dialog, for tests and tours.
    const FormDialog& dialog() const { return m_dialog; }

protected:
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type) override;
    void onBackKey() override;

private:
    std::string m_userId;
    platform::ui::Button* m_confirmButton = nullptr;
    platform::ui::Button* m_cancelButton = nullptr;
    FormDialog m_dialog;
    bool m_ending = false;
};
