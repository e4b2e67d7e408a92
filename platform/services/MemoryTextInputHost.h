#pragma once
// A text-input host for tests: the clipboard is a string in memory and every
// candidate-window rectangle asked for is logged.

#include <string>
#include <vector>

#include "platform/services/TextInputHost.h"

namespace platform {

class MemoryTextInputHost : public TextInputHost {
public:
    // The text last put on the clipboard (or set by the test).
    std::string getClipboardText() override { return m_clipboard; }
    // Keeps `utf8`; never fails.
    bool setClipboardText(const std::string& utf8) override;
    // Logs the rectangle.
    void setTextInputRect(const Rect& windowRect) override;

    // Every rectangle asked for, oldest first.
    const std::vector<Rect>& textInputRects() const { return m_rects; }

private:
    std::string m_clipboard;
    std::vector<Rect> m_rects;
};

}  // namespace platform
