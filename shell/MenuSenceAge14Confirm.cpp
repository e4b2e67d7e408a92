// The main menu's age question: under 14 leads to the parent confirmation,
// 14 or older straight to the first consent dialog. Its two buttons are
// widgets that take their own touches.

#include "platform/scene/Node.h"
#include "platform/services/KeyValueStore.h"
#include "shell/MenuSence.h"

using namespace platform;

void MenuSence::buildAge14Confirm()
{
    const int z = MenuDialog::kZ;
    std::vector<Node*>& age = age14Confirm.nodes;
    addDialogBackdrop(age14Confirm, 50, 40, 0.85f, 0.3f, "age14Panel");
    addLabel(age, "confirm_age14_title", 60, MenuDialog::kTextColour, 50, 52, z);
    addLabel(age, "confirm_age14_content", 38, MenuDialog::kTextColour, 50, 40, z, MenuDialog::kWideBox);
    addButtonWidget(age14Confirm, "confirm_age14_btn_less", 30, 30, 0, &MenuSence::onAge14ButtonClicked);
    addButtonWidget(age14Confirm, "confirm_age14_btn_more", 70, 30, 1, &MenuSence::onAge14ButtonClicked);
    hideAge14Confirm();
}

void MenuSence::showAge14Confirm()
{
    age14Confirm.setShown(true);
}

void MenuSence::hideAge14Confirm()
{
    age14Confirm.setShown(false);
}

void MenuSence::onAge14ButtonClicked(Ref* sender, bool touchEnded)
{
    if (!touchEnded) {
        return;
    }
    playClickIfSoundOn();
    const bool older = static_cast<Node*>(sender)->getTag() == 1;
    KeyValueStore::getInstance()->setBoolForKey("age14more", older);
    hideAge14Confirm();
    if (older) {
        showFirstStartYszcAndYhxy();
    } else {
        showParentConfirm();
    }
}
