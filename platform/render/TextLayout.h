#pragma once
// Line breaking for text in a fixed-width box, independent of any font
// library: a caller-supplied function measures a piece of text. Lines break at
// '\n', after spaces and between Chinese (CJK) characters; closing punctuation
// stays with the character before it and opening punctuation with the one after.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// One line of a broken text: the code points [begin, end) it shows. Spaces
// dropped at a wrapped line's end and the '\n' ending it lie between its end
// and the next line's begin.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const LineRange&) const = default;
};

class TextLayout {
public:
    // Width in pixels of a piece of one line.
    using Measure = std::function<float(const std::u32string&)>;

    // UTF-8 to code points; a malformed sequence becomes U+FFFD.
    static std::u32string decodeUtf8(const std::string& utf8);
    // Code points to UTF-8; values beyond U+10FFFF become U+FFFD.
    static std::string encodeUtf8(const std::u32string& text);
    // Whether the character belongs to a CJK script or CJK punctuation.
    static bool isCjk(char32_t c);
    // Lines of `text`, each no wider than maxWidth unless a single character
    // is; maxWidth <= 0 breaks only at '\n'. Spaces at a wrapped line's end are dropped.
    // There is always at least one line (an empty text has one empty line).
    static std::vector<LineRange> breakLines(const std::u32string& text, float maxWidth, const Measure& measure);
    // Keeps the first `keep` lines (at least one) and ends the last with "…",
    // dropping whole characters, and the spaces before the "…", until it fits
    // maxWidth (maxWidth <= 0: no width limit). Nothing changes when there are
    // no more than `keep` lines.
    static void cutWithEllipsis(std::vector<std::u32string>& lines, std::size_t keep, float maxWidth,
                                const Measure& measure);
};

}  // namespace platform
