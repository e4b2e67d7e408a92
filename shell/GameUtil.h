#pragma once
// Process-wide sound switch and the character key under which per-character
// resources (stroke-order animations) are named.

#include <cstddef>
#include <string>

class GameUtil {
public:
    GameUtil() = delete;

    // The sound switch: starts on at every launch, never stored; only the main
    // menu's sound button flips it.
    static bool isSoundOpen;
    // Kept for completeness; nothing reads it.
    static bool isEffectOpen;

    // Four upper-case hex digits of the first character's UTF-16 unit ("中" -> "4E2D");
    // empty for an empty text or a first byte that starts no one- to three-byte form.
    static std::string getFontUnicode16Str(std::string text);
    // Two upper-case hex digits per byte, bytes taken unsigned; empty in, empty out.
    static std::string toTheHex(const std::string& text);
    // Decodes zero-terminated UTF-8 into UTF-16LE followed by two zero bytes, writing at
    // most destinationSize bytes; returns the bytes written before the terminator, or -1
    // at a byte that fits no form or when the next unit or the terminator would not fit.
    static int Utf8ToUnicode(const char* source, unsigned char* destination, std::size_t destinationSize);
};
