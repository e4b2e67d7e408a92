/*
 * Cuts text into UTF-8 characters by their lead and continuation bytes and computes code points
 * from them. codePoint() checks its input through characters(), and isHan() builds on codePoint(),
 * so text refused by the first gives 0 and false in the others.
 */
#include "tools/packgen/Utf8.h"

#include <cstdio>

namespace packgen {

namespace {

// Length of the sequence a lead byte starts; 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

}  // namespace

std::vector<std::string> Utf8::characters(const std::string& text)
{
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const int length = sequenceLength(static_cast<unsigned char>(text[pos]));
        // One bad byte empties the whole result. The length test also keeps text[pos + i] below
        // inside the text.
        if (length == 0 || pos + length > text.size())
            return {};
        for (int i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
                return {};
        }
        out.push_back(text.substr(pos, length));
        pos += length;
    }
    return out;
}

unsigned Utf8::codePoint(const std::string& character)
{
    const std::vector<std::string> pieces = characters(character);
    if (pieces.size() != 1)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(character.data());
    switch (character.size()) {
    case 1:
        return bytes[0];
    case 2:
        // The lead byte's five low bits go above the six of the second: C3 A9 gives (3 << 6) |
        // 0x29 = 0xE9.
        return ((bytes[0] & 0x1Fu) << 6) | (bytes[1] & 0x3Fu);
    case 3:
        return ((bytes[0] & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
    default:
        return ((bytes[0] & 0x07u) << 18) | ((bytes[1] & 0x3Fu) << 12) | ((bytes[2] & 0x3Fu) << 6) | (bytes[3] & 0x3Fu);
    }
}

bool Utf8::isHan(const std::string& character)
{
    const unsigned cp = codePoint(character);
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF);
}

std::string Utf8::hexKey(unsigned codePoint)
{
    char buffer[8];
    // The mask limits the key to four digits, which fit the buffer: 0x41 becomes "0041".
    std::snprintf(buffer, sizeof buffer, "%04X", codePoint & 0xFFFFu);
    return buffer;
}

}  // namespace packgen
