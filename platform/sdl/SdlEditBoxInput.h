#pragma once
// Joins the desktop's text input to the edit boxes: SDL's text input is on
// exactly while one has the focus.

namespace platform::sdl {

// Starts or stops text input to match whether an edit box has the focus.
void followEditBoxFocus();

}  // namespace platform::sdl
