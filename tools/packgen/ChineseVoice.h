#pragma once
// Speaks Mandarin from tone-marked pinyin. espeak-ng's character-reading
// voice reads its own tone digits by English rules, so the voices are spoken
// by its pinyin voice from the content's own pinyin, turned into tone
// numbers ("bēi-zi" -> "bei1 zi5", ü as v); that also reads polyphones the
// way the content writes them.

#include <string>
#include <vector>

namespace packgen {

class ChineseVoice {
public:
    // The espeak-ng voice that reads tone-numbered pinyin.
    static constexpr const char* kVoice = "cmn-latn-pinyin";
    static constexpr const char* kSpeed = "130";

    // Turns tone-marked pinyin into espeak's input: syllables (joined by "-"
    // or spaces) become "syllable+tone digit" separated by spaces, a syllable
    // without a mark gets 5 (neutral), ü becomes v; commas and full stops
    // (also Chinese ones) stay as ", " and ".". False, with `bad` set to the
    // offending piece, when a piece is not a pinyin syllable.
    static bool toToneNumbers(const std::string& pinyin, std::string& toneNumbers, std::string& bad);
    // How many syllables the pinyin has.
    static int syllableCount(const std::string& pinyin);
    // The espeak-ng argument vector that speaks the text file `textFile`
    // (tone-numbered pinyin) into the WAV file `wav`, or, with `wav` empty,
    // writes the phonemes it would speak (with a "(xx)" mark wherever it
    // switches language) to `phonemeFile`.
    static std::vector<std::string> espeakArgs(const std::string& espeak, const std::string& textFile,
                                               const std::string& wav, const std::string& phonemeFile = {});
    // Speaks tone-marked `pinyin` into the WAV file `wav`, with scratch files
    // in `workDir`; false with `error` set when the pinyin is not pinyin or
    // espeak-ng fails.
    static bool speak(const std::string& espeak, const std::string& pinyin, const std::string& wav,
                      const std::string& workDir, std::string& error);
};

}  // namespace packgen
