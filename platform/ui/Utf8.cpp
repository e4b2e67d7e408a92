/*
 * Counts and cuts UTF-8 text by looking at the top two bits of each byte, without decoding or
 * validating anything.
 */
#include "platform/ui/Utf8.h"

namespace platform::ui::utf8 {

namespace {
bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}
}

std::size_t codePointCount(const std::string& text)
{
    std::size_t count = 0;
    for (char byte : text) {
        if (!isContinuation(byte))
            ++count;
    }
    return count;
}

std::string firstCodePoints(const std::string& text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The counter advances on lead bytes only, so with count 1 a two-character text is cut
        // just before its second lead byte.
        if (!isContinuation(text[i]) && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

std::string withoutLastCodePoint(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && isContinuation(text[end - 1]))
        --end;
    // `end` now points just past the lead byte; step onto it.
    return end > 0 ? text.substr(0, end - 1) : std::string();
}

}  // namespace platform::ui::utf8
