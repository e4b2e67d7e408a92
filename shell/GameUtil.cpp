#include "shell/GameUtil.h"

bool GameUtil::isSoundOpen = true;
bool GameUtil::isEffectOpen = true;

namespace {

// Decodes one character of the one- to three-byte forms at `text`; returns the
// number of bytes it took, 0 at the terminating zero, -1 for a byte fitting no form.
int decodeOne(const unsigned char* text, unsigned& unit)
{
    const unsigned lead = text[0];
    if (lead == 0) {
        return 0;
    }
    if (lead < 0x80) {
        unit = lead;
        return 1;
    }
    auto isContinuation = [](unsigned byte) { return (byte & 0xC0) == 0x80; };
    if ((lead & 0xE0) == 0xC0 && isContinuation(text[1])) {
        unit = ((lead & 0x1F) << 6) | (text[1] & 0x3F);
        return 2;
    }
    // text[2] is only read once text[1] proved not to be the terminator.
    if ((lead & 0xF0) == 0xE0 && isContinuation(text[1]) && isContinuation(text[2])) {
        unit = ((lead & 0x0F) << 12) | ((text[1] & 0x3F) << 6) | (text[2] & 0x3F);
        return 3;
    }
    return -1;
}

}  // namespace

std::string GameUtil::getFontUnicode16Str(std::string text)
{
    unsigned unit = 0;
    if (decodeOne(reinterpret_cast<const unsigned char*>(text.c_str()), unit) <= 0) {
        return std::string();
    }
    const char bytes[2] = {static_cast<char>((unit >> 8) & 0xFF), static_cast<char>(unit & 0xFF)};
    return toTheHex(std::string(bytes, 2));
}

std::string GameUtil::toTheHex(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(text.size() * 2);
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        hex.push_back(digits[byte / 16]);
        hex.push_back(digits[byte % 16]);
    }
    return hex;
}

int GameUtil::Utf8ToUnicode(const char* source, unsigned char* destination, std::size_t destinationSize)
{
    if (!source || !destination) {
        return -1;
    }
    const unsigned char* in = reinterpret_cast<const unsigned char*>(source);
    std::size_t written = 0;
    for (;;) {
        unsigned unit = 0;
        const int taken = decodeOne(in, unit);
        if (taken < 0) {
            return -1;
        }
        // Each unit and the terminator take two bytes; stop rather than overrun.
        if (written + 2 > destinationSize) {
            return -1;
        }
        if (taken == 0) {
            destination[written] = 0;
            destination[written + 1] = 0;
            return static_cast<int>(written);
        }
        destination[written] = static_cast<unsigned char>(unit & 0xFF);
        destination[written + 1] = static_cast<unsigned char>((unit >> 8) & 0xFF);
        written += 2;
        in += taken;
    }
}
