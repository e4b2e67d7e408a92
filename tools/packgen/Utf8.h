#pragma once
// The few UTF-8 operations the card content needs.

#include <string>
#include <vector>

namespace packgen {

class Utf8 {
public:
    // The text's characters, one UTF-8 piece each; empty when the text is
    // not well-formed UTF-8.
    static std::vector<std::string> characters(const std::string& text);
    // The code point of one character's UTF-8 bytes; 0 when it is not one
    // well-formed character.
    static unsigned codePoint(const std::string& character);
    // True for one Chinese character of the Basic Multilingual Plane (the
    // unified ideographs and their extension A), 3 bytes in UTF-8.
    static bool isHan(const std::string& character);
    // Four upper-case hexadecimal digits of a code point below 0x10000.
    static std::string hexKey(unsigned codePoint);
};

}  // namespace packgen
