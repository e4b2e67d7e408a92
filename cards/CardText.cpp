/*
 * Cuts card texts into pieces and spaces out a row of labels. The character functions count bytes
 * instead of decoding: three bytes per character fits common Chinese characters in UTF-8, but a
 * single ASCII letter would shift every later cut.
 */
#include "cards/CardText.h"

#include <algorithm>

namespace CardText {

void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out)
{
    // Neighbouring delimiters yield an empty piece: "a,,b" cut at "," appends "a", "" and "b".
    // Earlier contents of `out` stay.
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type found = text.find_first_of(delimiters, start);
        if (found == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
}

std::vector<std::string> characters(const std::string& word)
{
    std::vector<std::string> pieces;
    const int count = characterCount(word);
    pieces.reserve(count);
    for (int k = 0; k < count; ++k)
        pieces.push_back(word.substr(std::size_t(k) * 3, 3));
    return pieces;
}

std::string characterAt(const std::string& word, int index)
{
    if (index < 1 || index > characterCount(word))
        return {};
    return word.substr(std::size_t(index - 1) * 3, 3);
}

int characterCount(const std::string& word)
{
    return int(word.size() / 3);
}

RowPlacement rowPlacement(int count)
{
    constexpr float centre = 47.f;
    constexpr float usualStep = 20.f;
    constexpr float widest = 60.f;  // 17 % to 77 %: inside the panel, clear of the sound button
    RowPlacement placement;
    if (count <= 0)
        return placement;
    // Five pieces: the step is 60 / 4 = 15, the first stands at 47 - 30 = 17, the last at 77, and
    // the scale factor is 0.75.
    const float step = count <= 3 ? usualStep : std::min(usualStep, widest / float(count - 1));
    const float first = centre - step * float(count - 1) / 2.f;
    for (int k = 0; k < count; ++k)
        placement.xPercent.push_back(first + step * float(k));
    placement.scaleFactor = step / usualStep;
    return placement;
}

}  // namespace CardText
