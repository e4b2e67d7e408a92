/*
 * Switches a dialog's flag and its nodes' visibility together.
 */
#include "shell/MenuDialog.h"

#include "platform/scene/Node.h"

void MenuDialog::setShown(bool on)
{
    shown = on;
    for (platform::Node* node : nodes) {
        node->setVisible(on);
    }
}
