#pragma once
// Text helpers of the word-card scenes: pinyin pieces, 3-byte characters of
// a word and where the labels of one row stand.

#include <string>
#include <vector>

namespace CardText {

// Appends the pieces of `text` between delimiter characters to `out`; the
// rest after the last delimiter is appended too, also when empty.
void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
// The word cut into 3-byte characters; one or two bytes left over are dropped.
std::vector<std::string> characters(const std::string& word);
// Character `index` (1-based) of the word, or empty when there is none.
std::string characterAt(const std::string& word, int index);
// Number of 3-byte characters of the word.
int characterCount(const std::string& word);

// Where the labels of a row of `count` pieces stand (x in % of the window).
struct RowPlacement {
    std::vector<float> xPercent;
    // Factor on the labels' scale, below 1 when the pieces stand closer than usual.
    float scaleFactor = 1.f;
};
// One piece at 47 %, two at 37 and 57, three at 27, 47 and 67; four or more
// spread evenly between 17 % and 77 % (20 % apart at most), shrunk to fit.
RowPlacement rowPlacement(int count);

}  // namespace CardText
