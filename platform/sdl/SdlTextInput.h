#pragma once
// SDL's text input, on exactly while an edit box has the focus: typed and
// composed text is read only then.

namespace platform::sdl {

// Turns text input on (an edit box took the focus) or off.
void startTextInput();
void stopTextInput();
// Whether text input is on.
bool isTextInputActive();

}  // namespace platform::sdl
