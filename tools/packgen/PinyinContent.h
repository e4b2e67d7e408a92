#pragma once
// The pinyin chart's syllables from resources/content/pinyin.tsv: the 24
// finals, 23 initials and 16 whole syllables in teaching order. Turns them
// into the pinyin module's syllable, tone, word and description pictures and
// the voices each group has (finals: main, tones 2 to 4, word, description;
// initials: main, word, description; whole syllables: main).
//
//   pinyin.tsv   group number spelling sound [word word-pinyin picture
//                description description-pinyin]
// The picture shows the word's thing as the card pictures do ("twemoji:CODE"
// or "drawn:NAME", optionally "@SCALE"), or "-" where no picture fits.
// Pinyin is written with tone numbers ("ma1 ma5", 5 for the neutral tone,
// which the card tables write without a mark); pictures show tone marks.

#include <string>
#include <vector>

#include "tools/packgen/PackPlan.h"

namespace packgen {

struct PinyinSyllable {
    int group = 0;
    int number = 0;
    std::string spelling;
    // The syllable the voices speak, without tone (an initial's teaching syllable).
    std::string sound;
    std::string word;
    std::string wordPinyin;
    // The word's thing ("twemoji:CODE", "drawn:NAME") and its scale; empty for none.
    std::string picture;
    double pictureScale = 1.0;
    std::string description;
    std::string descriptionPinyin;
    std::string origin;
};

class PinyinContent {
public:
    // Syllables per group, in group order.
    static constexpr int kCounts[3] = {24, 23, 16};

    // Reads and checks `path`; false with every problem in `errors` (counts,
    // numbering, pinyin without tone numbers or not one syllable per spoken
    // piece, words that are not Chinese...). ReadingCheck compares its words
    // with the cards'.
    bool load(const std::string& path, std::vector<std::string>& errors);
    // Adds every picture and voice of the syllables to `plan`.
    void addTo(PackPlan& plan) const;

    // `syllable` with tone 1..4 marked on the vowel that carries it (a, else
    // o or e, else the last of i, u, ü); unchanged for another tone (5, the neutral one).
    static std::string markTone(const std::string& syllable, int tone);
    // Tone-numbered pinyin ("ma1 ma5") with its numbers turned into marks ("mā ma").
    static std::string marked(const std::string& numbered);
    // True for syllables of lower-case letters or ü, each ending in a tone 1 to 5, joined by single spaces.
    static bool isNumberedPinyin(const std::string& text);
    // A description's pieces that its pinyin gives one syllable each, in
    // order: each Chinese character, and each space-separated spelling of
    // other letters ("张大嘴巴 a a a": 张, 大, 嘴, 巴, a, a, a).
    static std::vector<std::string> spokenPieces(const std::string& description);

    const std::vector<PinyinSyllable>& syllables() const { return m_syllables; }

private:
    std::vector<PinyinSyllable> m_syllables;
};

}  // namespace packgen
