#pragma once
// The desktop's clipboard and input-method placement, through SDL.

#include "platform/services/TextInputHost.h"

namespace platform::sdl {

class SdlTextInputHost : public TextInputHost {
public:
    // SDL's clipboard text; empty without a display or text on it.
    std::string getClipboardText() override;
    // False when SDL cannot reach the clipboard (no display).
    bool setClipboardText(const std::string& utf8) override;
    // Tells SDL where the candidate window goes, in the pixels of the window
    // that has the keyboard (nothing without one).
    void setTextInputRect(const Rect& windowRect) override;
};

}  // namespace platform::sdl
