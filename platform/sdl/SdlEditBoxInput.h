#pragma once
// Joins the desktop's text input to the edit boxes: typed text, Backspace
// and Return go to the box that has the focus, and SDL's text input is on
// exactly while one has it (so Backspace is the back key otherwise).

namespace platform::sdl {

// Sends typed text and the editing keys to the focused edit box; a key or
// text that arrives while no box has the focus is dropped.
void connectEditBoxInput();
// Starts or stops text input to match whether an edit box has the focus.
void followEditBoxFocus();

}  // namespace platform::sdl
