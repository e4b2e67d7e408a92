#pragma once
// One dialog of the main menu (the parental check pad counts as one): whether
// it is up, and the nodes it shows and hides together; and the look the
// consent, age and base-mode dialogs share.

#include <vector>

#include "platform/base/Types.h"

namespace platform {
class Node;
}

struct MenuDialog {
    // Drawn above the main screen; the parental check pad and the loading overlay lie one higher.
    static constexpr int kZ = 5;
    static constexpr platform::Color3B kTextColour{0, 0, 0};
    static constexpr platform::Color3B kLinkColour{0, 0, 255};
    // The body text box of every dialog but the first consent dialog.
    static constexpr platform::Size kWideBox{800, 200};

    // True exactly while the dialog's nodes are visible.
    bool shown = false;
    std::vector<platform::Node*> nodes;

    // Sets the flag and shows or hides every node.
    void setShown(bool on);
};
