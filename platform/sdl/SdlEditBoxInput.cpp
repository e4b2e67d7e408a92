#include "platform/sdl/SdlEditBoxInput.h"

#include "platform/sdl/SdlTextInput.h"
#include "platform/ui/EditBox.h"

namespace platform::sdl {

void connectEditBoxInput()
{
    setTextInputHandler([](const std::string& text) {
        if (ui::EditBox* box = ui::EditBox::getFocused())
            box->insertText(text);
    });
    setTextEditKeyHandler([](TextEditKey key) {
        ui::EditBox* box = ui::EditBox::getFocused();
        if (!box)
            return;
        if (key == TextEditKey::DELETE_BACKWARD)
            box->deleteBackward();
        else if (box->isMultiline())
            box->insertText("\n");
        else
            box->submit();
    });
}

void followEditBoxFocus()
{
    const bool focused = ui::EditBox::getFocused() != nullptr;
    if (focused && !isTextInputActive())
        startTextInput();
    else if (!focused && isTextInputActive())
        stopTextInput();
}

}  // namespace platform::sdl
