#pragma once
// What a text box needs from the system around it: the clipboard, and the
// place where the input method shows its candidates. This base class holds
// no clipboard and places nothing; it is used when no real one is installed.

#include <string>

#include "platform/base/Types.h"

namespace platform {

class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    // The installed host; before any is installed, one that does nothing.
    static TextInputHost* getInstance();
    // Installs `host` (not owned); null goes back to the one that does nothing.
    static void setInstance(TextInputHost* host);

    // The clipboard's text; empty when it holds none or cannot be read.
    virtual std::string getClipboardText() { return std::string(); }
    // Puts `utf8` on the clipboard; false when it could not.
    virtual bool setClipboardText(const std::string& utf8)
    {
        (void)utf8;
        return false;
    }
    // The caret's rectangle in window coordinates (origin bottom-left), where
    // the input method's candidate window goes.
    virtual void setTextInputRect(const Rect& windowRect) { (void)windowRect; }
};

}  // namespace platform
