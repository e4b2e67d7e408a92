/*
 * Converts between UTF-8 and code points and wraps text by measured width. breakLines() splits at
 * '\n' and hands each paragraph to breakParagraph(), which fills lines greedily with the units
 * found by unitEnds(). canBreakBetween() alone decides where units end; a unit is split by
 * character only when it does not fit on a line of its own. The resulting ranges index the whole
 * text, not the paragraph. cutWithEllipsis() works separately, on lines already turned into
 * strings.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool isClosingPunctuation(char32_t c)
{
    static const std::u32string closing = U",.!?;:)]}%，。、；：！？）」』】》〉”’…";
    return closing.find(c) != std::u32string::npos;
}

bool isOpeningPunctuation(char32_t c)
{
    static const std::u32string opening = U"([{（「『【《〈“‘";
    return opening.find(c) != std::u32string::npos;
}

// Whether a line may break between `before` and `after`.
bool canBreakBetween(char32_t before, char32_t after)
{
    // The prohibitions come first because full-width punctuation also counts as CJK and would
    // otherwise allow a break. Refusing a break before a space keeps spaces at the end of the
    // preceding unit, where trimming can drop them.
    if (isSpace(after) || isClosingPunctuation(after) || isOpeningPunctuation(before))
        return false;
    if (isSpace(before))
        return true;
    return TextLayout::isCjk(before) || TextLayout::isCjk(after) || isOpeningPunctuation(after);
}

// Where [begin, end) ends once the spaces at its end are dropped.
std::size_t trimmedEnd(const std::u32string& text, std::size_t begin, std::size_t end)
{
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return end;
}

// Ends of the pieces of [begin, end) that are never split, unless one alone is too wide.
std::vector<std::size_t> unitEnds(const std::u32string& text, std::size_t begin, std::size_t end)
{
    // For "ab cd" the ends are 3 and 5: the space stays with "ab ". An empty range gives no units.
    std::vector<std::size_t> ends;
    for (std::size_t i = begin + 1; i < end; ++i)
        if (canBreakBetween(text[i - 1], text[i]))
            ends.push_back(i);
    if (end > begin)
        ends.push_back(end);
    return ends;
}

// Breaks the paragraph [begin, end) (no '\n' inside) into lines.
void breakParagraph(const std::u32string& text, std::size_t begin, std::size_t end, float maxWidth,
                    const TextLayout::Measure& measure, std::vector<LineRange>& lines)
{
    // Without a width limit the range is kept whole, trailing spaces included; only the wrapping
    // path below trims them.
    if (maxWidth <= 0.f) {
        lines.push_back({begin, end});
        return;
    }
    auto fits = [&](std::size_t from, std::size_t to) {
        // Measured without trailing spaces, so a space that would overflow does not push its word
        // to the next line.
        return measure(text.substr(from, trimmedEnd(text, from, to) - from)) <= maxWidth;
    };
    // `line` is where the current line starts; [line, unitBegin) is the part already known to fit.
    std::size_t line = begin;
    std::size_t unitBegin = begin;
    for (std::size_t unitEnd : unitEnds(text, begin, end)) {
        if (fits(line, unitEnd)) {
            unitBegin = unitEnd;
            continue;
        }
        // Close the line before the unit that overflowed, then try that unit again at the start of
        // a new line.
        if (line < unitBegin) {
            lines.push_back({line, trimmedEnd(text, line, unitBegin)});
            line = unitBegin;
            if (fits(line, unitEnd)) {
                unitBegin = unitEnd;
                continue;
            }
        }
        // A unit wider than the box on its own: break it between characters.
        for (std::size_t i = unitBegin; i < unitEnd; ++i) {
            // `i > line` leaves at least one character on each line, even one wider than the box.
            // With a width of 1 per character and maxWidth 3, "abcdefg" becomes "abc", "def" and
            // "g".
            if (i > line && !isSpace(text[i]) && !fits(line, i + 1)) {
                lines.push_back({line, trimmedEnd(text, line, i)});
                line = i;
            }
        }
        unitBegin = unitEnd;
    }
    // The remainder is pushed unconditionally, so an empty paragraph still yields one empty line.
    lines.push_back({line, trimmedEnd(text, line, end)});
}

}  // namespace

std::u32string TextLayout::decodeUtf8(const std::string& utf8)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the string, so the loop below cannot read
        // past its end.
        bool valid = i + std::size_t(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (next & 0x3F);
        }
        // Smallest code point allowed for each count of continuation bytes; longer encodings than
        // needed are rejected, such as C0 80, which decodes to 0, below 0x80.
        static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            // Only the lead byte is skipped, so decoding resumes at the very next one: E4 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string TextLayout::encodeUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = REPLACEMENT;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For example U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool TextLayout::isCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<LineRange> TextLayout::breakLines(const std::u32string& text, float maxWidth, const Measure& measure)
{
    std::vector<LineRange> lines;
    std::size_t start = 0;
    for (;;) {
        // A '\n' at the very end leaves an empty last paragraph, so "a\n" gives two lines.
        const std::size_t end = text.find(U'\n', start);
        breakParagraph(text, start, end == std::u32string::npos ? text.size() : end, maxWidth, measure, lines);
        if (end == std::u32string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

void TextLayout::cutWithEllipsis(std::vector<std::u32string>& lines, std::size_t keep, float maxWidth,
                                 const Measure& measure)
{
    keep = std::max<std::size_t>(keep, 1);
    if (lines.size() <= keep)
        return;
    lines.resize(keep);
    std::u32string& last = lines.back();
    const std::u32string ellipsis = U"\u2026";
    // Each pass either stops or removes a character, so the loop ends, at the latest with an empty
    // line that gets the ellipsis whatever its width. With a width of 1 per character and maxWidth
    // 4, "ab cd" loses "d", "c" and then the space, giving "ab…".
    for (;;) {
        while (!last.empty() && last.back() == U' ')
            last.pop_back();
        if (last.empty() || maxWidth <= 0.f || measure(last + ellipsis) <= maxWidth)
            break;
        last.pop_back();
    }
    last += ellipsis;
}

}  // namespace platform
