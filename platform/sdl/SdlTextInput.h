#pragma once
// Text typed while an edit box has the focus. The event pump forwards typed
// text and the editing keys here while text input is on; Backspace then
// deletes instead of acting as the back key.

#include <functional>
#include <string>

namespace platform::sdl {

enum class TextEditKey { DELETE_BACKWARD, SUBMIT };

// Receives each piece of typed UTF-8 text; an empty function removes the handler.
void setTextInputHandler(std::function<void(const std::string&)> handler);
// Receives Backspace (delete) and Return (submit) while text input is on.
void setTextEditKeyHandler(std::function<void(TextEditKey)> handler);
// Turns text input on (an edit box took the focus) or off.
void startTextInput();
void stopTextInput();
// Whether text input is on.
bool isTextInputActive();
// Called by the event pump: false when no handler took the text or key.
bool deliverTextInput(const std::string& text);
bool deliverTextEditKey(TextEditKey key);

}  // namespace platform::sdl
