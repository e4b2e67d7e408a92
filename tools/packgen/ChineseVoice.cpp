/*
 * Turns tone-marked pinyin into the tone-numbered text that espeak-ng reads, and runs espeak-ng on
 * it. speak() is the whole path: toToneNumbers() checks and converts the text, a scratch file
 * carries it, espeakArgs() builds the command and ProcessRunner runs it. toToneNumbers() walks the
 * characters, gathers a syllable until a break or a pause, and hands it to numbered(). The scratch
 * counter is the one piece of state that calls share and change.
 */
#include "tools/packgen/ChineseVoice.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <unistd.h>

#include "tools/packgen/ProcessRunner.h"
#include "tools/packgen/Utf8.h"

namespace packgen {

namespace {

// The plain letter and the tone behind a vowel; tone 0 means the character carries no tone mark.
struct MarkedVowel {
    char vowel;
    int tone;
};

const std::map<std::string, MarkedVowel>& markedVowels()
{
    static const std::map<std::string, MarkedVowel> table = {
        {"ā", {'a', 1}}, {"á", {'a', 2}}, {"ǎ", {'a', 3}}, {"à", {'a', 4}}, {"ē", {'e', 1}},
        {"é", {'e', 2}}, {"ě", {'e', 3}}, {"è", {'e', 4}}, {"ī", {'i', 1}}, {"í", {'i', 2}},
        {"ǐ", {'i', 3}}, {"ì", {'i', 4}}, {"ō", {'o', 1}}, {"ó", {'o', 2}}, {"ǒ", {'o', 3}},
        {"ò", {'o', 4}}, {"ū", {'u', 1}}, {"ú", {'u', 2}}, {"ǔ", {'u', 3}}, {"ù", {'u', 4}},
        {"ǖ", {'v', 1}}, {"ǘ", {'v', 2}}, {"ǚ", {'v', 3}}, {"ǜ", {'v', 4}}, {"ü", {'v', 0}}};
    return table;
}

// One syllable in tone numbers; empty when it is not a syllable.
std::string numbered(const std::string& syllable)
{
    const std::vector<std::string> chars = Utf8::characters(syllable);
    if (chars.empty() || chars.size() > 7)
        return {};
    // The digit goes to the end wherever the mark stood: "lǜ" gathers "lv" and tone 4 and gives
    // "lv4", while "zi" has no mark and gives "zi5".
    std::string plain;
    int tone = 0;
    for (const std::string& c : chars) {
        if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') {
            plain += c;
            continue;
        }
        const auto found = markedVowels().find(c);
        if (found == markedVowels().end())
            return {};
        // Tone 0 is passed over, so a plain "ü" never counts as a mark. A second real mark refuses
        // the piece, which catches syllables written without a break, such as "nǐhǎo".
        if (found->second.tone != 0) {
            if (tone != 0)
                return {};
            tone = found->second.tone;
        }
        plain += found->second.vowel;
    }
    return plain + std::to_string(tone == 0 ? 5 : tone);
}

bool isBreak(const std::string& c)
{
    return c == " " || c == "-";
}

// The punctuation a voice pauses at, as espeak reads it.
const char* pause(const std::string& c)
{
    if (c == "," || c == "，" || c == "、")
        return ",";
    if (c == "." || c == "。" || c == "!" || c == "！" || c == "?" || c == "？")
        return ".";
    return nullptr;
}

// Numbers the scratch files within this process; atomic, so that voices spoken on several threads
// at once get different names.
std::atomic<unsigned> g_scratch{0};

}  // namespace

// On false, `toneNumbers` may hold the part converted so far, so callers must not use it. "nǐ
// hǎo，zài jiàn。" becomes "ni3 hao3, zai4 jian4.".
bool ChineseVoice::toToneNumbers(const std::string& pinyin, std::string& toneNumbers, std::string& bad)
{
    toneNumbers.clear();
    bad.clear();
    const std::vector<std::string> chars = Utf8::characters(pinyin);
    if (chars.empty()) {
        bad = pinyin;
        return false;
    }
    std::string syllable;
    // Ends the syllable gathered so far. With none gathered it succeeds and adds nothing, so
    // breaks in a row or at either end do no harm.
    auto flush = [&]() {
        if (syllable.empty())
            return true;
        const std::string n = numbered(syllable);
        if (n.empty()) {
            bad = syllable;
            return false;
        }
        // A pause has already left a space behind it, so one is added only after a syllable.
        if (!toneNumbers.empty() && toneNumbers.back() != ' ')
            toneNumbers += ' ';
        toneNumbers += n;
        syllable.clear();
        return true;
    };
    for (const std::string& c : chars) {
        if (isBreak(c)) {
            if (!flush())
                return false;
        } else if (const char* p = pause(c)) {
            if (!flush())
                return false;
            // A space stands here only when another pause came just before; dropping it joins the
            // two, so "！？" gives "..".
            while (!toneNumbers.empty() && toneNumbers.back() == ' ')
                toneNumbers.pop_back();
            toneNumbers += p;
            toneNumbers += ' ';
        } else {
            syllable += c;
        }
    }
    if (!flush())
        return false;
    while (!toneNumbers.empty() && toneNumbers.back() == ' ')
        toneNumbers.pop_back();
    // Text made only of breaks and pauses passes the loop without an error, but has nothing to
    // speak.
    if (syllableCount(pinyin) == 0) {
        bad = pinyin;
        return false;
    }
    return true;
}

int ChineseVoice::syllableCount(const std::string& pinyin)
{
    int count = 0;
    bool inSyllable = false;
    // Counts the runs of characters between separators without checking that they are pinyin:
    // "bēi-zi" gives 2.
    for (const std::string& c : Utf8::characters(pinyin)) {
        const bool separator = isBreak(c) || pause(c) != nullptr;
        if (!separator && !inSyllable)
            ++count;
        inSyllable = !separator;
    }
    return count;
}

std::vector<std::string> ChineseVoice::espeakArgs(const std::string& espeak, const std::string& textFile,
                                                  const std::string& wav, const std::string& phonemeFile)
{
    std::vector<std::string> argv = {espeak, "-v", kVoice, "-s", kSpeed, "-f", textFile};
    if (wav.empty()) {
        // Here -q keeps espeak-ng silent and -x asks for the phonemes, which --phonout sends to
        // the file.
        argv.insert(argv.end(), {"-x", "-q", "--phonout=" + phonemeFile});
    } else {
        argv.insert(argv.end(), {"-w", wav});
    }
    return argv;
}

bool ChineseVoice::speak(const std::string& espeak, const std::string& pinyin, const std::string& wav,
                         const std::string& workDir, std::string& error)
{
    std::string input, bad;
    if (!toToneNumbers(pinyin, input, bad)) {
        error = "\"" + bad + "\" is not a pinyin syllable";
        return false;
    }
    // The text goes through a file: it is never parsed as options.
    std::error_code ignored;
    // A failure here is not reported at once: it shows when the file below cannot be written.
    std::filesystem::create_directories(workDir, ignored);
    const std::string textFile =
        workDir + "/pinyin-" + std::to_string(::getpid()) + "-" + std::to_string(g_scratch++) + ".txt";
    {
        // The inner block closes the stream, and so writes out its buffer, before espeak-ng opens
        // the file.
        std::ofstream out(textFile, std::ios::binary);
        out << input << '\n';
        if (!out) {
            error = "cannot write " + textFile;
            return false;
        }
    }
    const bool ok = ProcessRunner::run(espeakArgs(espeak, textFile, wav), error);
    // Removed whether or not espeak-ng succeeded; a failed removal does not change the result.
    std::filesystem::remove(textFile, ignored);
    return ok;
}

}  // namespace packgen
