// The main menu's parent confirmation, asked for users under 14: exit, or
// agree and go on to the first consent dialog. Its two buttons are widgets
// that take their own touches; the menu routes taps on its link here.

#include "platform/scene/Label.h"
#include "shell/MenuSence.h"

using namespace platform;

void MenuSence::buildParentConfirm()
{
    const int z = MenuDialog::kZ;
    const Color3B& text = MenuDialog::kTextColour;
    std::vector<Node*>& parent = parentConfirm.nodes;
    addDialogBackdrop(parentConfirm, 50, 40, 0.85f, 0.35f, "parentConfirmPanel");
    addLabel(parent, "confirm_parent_title", 60, text, 50, 54, z);
    addLabel(parent, "confirm_parent_content", 38, text, 50, 42, z, MenuDialog::kWideBox);
    addLabel(parent, "confirm_parent_diancichakan", 38, text, 25, 39, z);
    parentEtyszcLink = addLabel(parent, "confirm_parent_etyszc", 38, MenuDialog::kLinkColour, 49, 39, z);
    addButtonWidget(parentConfirm, "confirm_parent_btn_exit", 30, 28, 0, &MenuSence::onParentButtonClicked);
    addButtonWidget(parentConfirm, "confirm_parent_btn_yes", 70, 28, 1, &MenuSence::onParentButtonClicked);
    hideParentConfirm();
}

void MenuSence::showParentConfirm()
{
    parentConfirm.setShown(true);
}

void MenuSence::hideParentConfirm()
{
    parentConfirm.setShown(false);
}

void MenuSence::touchParentConfirm(const Vec2& p)
{
    if (hit(parentEtyszcLink, p, true)) {
        playClickIfSoundOn();
        openPolicyPage("/html/yszc/etyszc_velomira.html");
    }
}

void MenuSence::onParentButtonClicked(Ref* sender, bool touchEnded)
{
    // Once exit is chosen the application is ending: a second tap must not agree or exit again.
    if (!touchEnded || parentExitChosen) {
        return;
    }
    playClickIfSoundOn();
    if (static_cast<Node*>(sender)->getTag() == 0) {
        parentExitChosen = true;
        setIsBaseMode(false);
        callAndroid(false);
        setUserAgreeYszc(false);
        doDelayExit();
    } else {
        hideParentConfirm();
        showFirstStartYszcAndYhxy();
    }
}
