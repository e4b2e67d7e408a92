/*
 * Keeps clipboard text and requested rectangles in plain members, so a test can read back what was
 * asked.
 */
#include "platform/services/MemoryTextInputHost.h"

namespace platform {

bool MemoryTextInputHost::setClipboardText(const std::string& utf8)
{
    m_clipboard = utf8;
    return true;
}

void MemoryTextInputHost::setTextInputRect(const Rect& windowRect)
{
    m_rects.push_back(windowRect);
}

}  // namespace platform
