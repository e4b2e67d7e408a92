/*
 * Acts only on a difference: text input is started or stopped just when its state disagrees with
 * the focus.
 */
#include "platform/sdl/SdlEditBoxInput.h"

#include "platform/sdl/SdlTextInput.h"
#include "platform/ui/EditBox.h"

namespace platform::sdl {

void followEditBoxFocus()
{
    const bool focused = ui::EditBox::getFocused() != nullptr;
    if (focused && !isTextInputActive())
        startTextInput();
    else if (!focused && isTextInputActive())
        stopTextInput();
}

}  // namespace platform::sdl
