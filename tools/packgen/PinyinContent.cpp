/*
 * Reads the tab-separated pinyin table into syllables, checks it, and expands those syllables into
 * the pictures and voices of a pack plan. load() fills m_syllables and goes on after a bad row, so
 * one run reports as many problems as it can; its rows are meant for use only after it returned
 * true. addTo() then works from the stored rows alone and does no checks of its own. The static
 * pinyin helpers serve both sides: load() validates numbered pinyin with them, and addTo() turns
 * the same text into tone marks. A row's group decides its field count, its colour, its file names
 * and how many entries it yields.
 */
#include "tools/packgen/PinyinContent.h"

#include <cstdlib>
#include <fstream>

#include "tools/packgen/CardContent.h"
#include "tools/packgen/Utf8.h"

namespace packgen {

namespace {

// Indexed by group - 1, with channels from 0 to 1 as in Rgb.
const Rgb kGroupColours[3] = {{0.88, 0.44, 0.33}, {0.04, 0.52, 0.89}, {0.0, 0.72, 0.58}};

// `group` must be 1 to 3, since it indexes the array unchecked; load() drops a row with any other
// group before storing it.
const char* groupCode(int group)
{
    static const char* const codes[3] = {"ym", "sm", "zt"};
    return codes[group - 1];
}

// The common start of a syllable's file names: group 1, number 3 gives "game404_ym3". Names stay
// distinct because load() insists on numbers that count up within each group.
std::string stem(const PinyinSyllable& s)
{
    return "game404_" + std::string(groupCode(s.group)) + std::to_string(s.number);
}

// Empty text counts as not Han, so load() reports an empty word field and spokenPieces() does not
// take an empty piece for characters.
bool allHan(const std::string& text)
{
    const std::vector<std::string> chars = Utf8::characters(text);
    if (chars.empty())
        return false;
    for (const std::string& c : chars) {
        if (!Utf8::isHan(c))
            return false;
    }
    return true;
}

// Letters and ü only.
bool isToneless(const std::string& text)
{
    const std::vector<std::string> chars = Utf8::characters(text);
    if (chars.empty())
        return false;
    for (const std::string& c : chars) {
        // ü takes two bytes in UTF-8, so it is compared as a string; the size test comes before
        // the c[0] range test, which is meant for one-byte characters.
        if (c != "ü" && (c.size() != 1 || c[0] < 'a' || c[0] > 'z'))
            return false;
    }
    return true;
}

// `color` and `tint` both start as the group's colour. A caller may change one afterwards, as
// addTo() does for the description panel, and the other keeps the full colour.
PictureEntry picture(const PinyinSyllable& s, const std::string& name, int width, int height, const std::string& style,
                     const std::string& label)
{
    PictureEntry p;
    p.name = name;
    p.width = width;
    p.height = height;
    p.style = style;
    p.color = kGroupColours[s.group - 1];
    p.tint = p.color;
    p.label = label;
    p.origin = s.origin;
    return p;
}

}  // namespace

// Works on whole UTF-8 characters, not bytes, so ü can be found and replaced like any other vowel.
// It first picks the index of the carrying vowel, then swaps that one character and joins the rest
// back unchanged.
std::string PinyinContent::markTone(const std::string& syllable, int tone)
{
    if (tone < 1 || tone > 4)
        return syllable;
    struct Vowel {
        const char* plain;
        const char* marks[4];
    };
    static const Vowel vowels[] = {{"a", {"ā", "á", "ǎ", "à"}}, {"o", {"ō", "ó", "ǒ", "ò"}},
                                   {"e", {"ē", "é", "ě", "è"}}, {"i", {"ī", "í", "ǐ", "ì"}},
                                   {"u", {"ū", "ú", "ǔ", "ù"}}, {"ü", {"ǖ", "ǘ", "ǚ", "ǜ"}}};
    std::vector<std::string> chars = Utf8::characters(syllable);
    int carrier = -1;
    // The outer loop runs over the vowels, so their rank beats their position: in "jiao" the a at
    // index 2 is found before o is ever looked for, and tone 3 gives "jiǎo".
    for (const char* first : {"a", "o", "e"}) {
        for (size_t i = 0; i < chars.size() && carrier < 0; ++i) {
            if (chars[i] == first)
                carrier = static_cast<int>(i);
        }
        if (carrier >= 0)
            break;
    }
    // Without a, o or e the last of i, u and ü carries the mark (liù, guī).
    for (size_t i = 0; i < chars.size() && carrier < 0; ++i) {
        // Counts back from the end through a forward index, because an unsigned index cannot drop
        // below zero to end a descending loop.
        const size_t at = chars.size() - 1 - i;
        if (chars[at] == "i" || chars[at] == "u" || chars[at] == "ü")
            carrier = static_cast<int>(at);
    }
    // Text with none of the six vowels has nowhere to put a mark and comes back as it was.
    if (carrier < 0)
        return syllable;
    for (const Vowel& v : vowels) {
        if (chars[carrier] == v.plain)
            chars[carrier] = v.marks[tone - 1];
    }
    std::string out;
    for (const std::string& c : chars)
        out += c;
    return out;
}

// Expects text that passes isNumberedPinyin(): the last byte of each piece is taken as the tone
// and cut off without a check.
std::string PinyinContent::marked(const std::string& numbered)
{
    std::string out;
    for (const std::string& piece : CardContent::split(numbered, " ")) {
        if (!out.empty())
            out += ' ';
        if (piece.empty())
            continue;
        // For "ma5" the tone is 5, which markTone() leaves unmarked, so the neutral syllable comes
        // out as plain "ma".
        const int tone = piece.back() - '0';
        out += markTone(piece.substr(0, piece.size() - 1), tone);
    }
    return out;
}

bool PinyinContent::isNumberedPinyin(const std::string& text)
{
    if (text.empty())
        return false;
    for (const std::string& piece : CardContent::split(text, " ")) {
        // The size test refuses an empty piece or a lone digit, and must come first because back()
        // needs a non-empty string.
        if (piece.size() < 2 || piece.back() < '1' || piece.back() > '5')
            return false;
        if (!isToneless(piece.substr(0, piece.size() - 1)))
            return false;
    }
    return true;
}

// A word that mixes characters with letters is not split: it stays whole and counts as one piece,
// so its pinyin must give it one syllable.
std::vector<std::string> PinyinContent::spokenPieces(const std::string& description)
{
    std::vector<std::string> pieces;
    for (const std::string& word : CardContent::split(description, " ")) {
        if (allHan(word)) {
            for (const std::string& c : Utf8::characters(word))
                pieces.push_back(c);
        } else if (!word.empty()) {
            pieces.push_back(word);
        }
    }
    return pieces;
}

bool PinyinContent::load(const std::string& path, std::vector<std::string>& errors)
{
    // A second load replaces the first one's syllables, even when the new file cannot be opened.
    m_syllables.clear();
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    bool ok = true;
    int counts[3] = {0, 0, 0};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // getline leaves the carriage return of a CRLF line in place; it would otherwise end up in
        // the last field and spoil its checks.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string origin = path + ":" + std::to_string(lineNumber);
        // Records a problem without leaving the row, so several can be reported for one line; the
        // callers that must give up on the row add their own `continue`.
        const auto fail = [&](const std::string& what) {
            errors.push_back(origin + ": " + what);
            ok = false;
        };
        const std::vector<std::string> f = CardContent::split(line, "\t");
        PinyinSyllable s;
        s.origin = origin;
        // atoi gives 0 for text that is not a number, which the range check below then refuses.
        s.group = f.empty() ? 0 : std::atoi(f[0].c_str());
        if (s.group < 1 || s.group > 3) {
            fail("the group must be 1, 2 or 3");
            continue;
        }
        // The exact count is what lets the code below index f[2] to f[8] without further checks.
        const size_t expected = s.group == 3 ? 4 : 9;
        if (f.size() != expected) {
            fail("a syllable of group " + f[0] + " needs " + std::to_string(expected) + " fields");
            continue;
        }
        s.number = std::atoi(f[1].c_str());
        // The counter goes up whether or not the number matches, so after 1, 2 a row numbered 4 is
        // compared with 3, and a following 5 with 4: one gap also flags the later rows of that
        // group. The second test catches a return to an earlier group, by comparing with the last
        // stored row.
        if (s.number != ++counts[s.group - 1] || (!m_syllables.empty() && m_syllables.back().group > s.group)) {
            fail("syllables go in group order, numbered 1, 2, 3... within their group");
        }
        s.spelling = f[2];
        s.sound = f[3];
        if (!isToneless(s.spelling) || !isToneless(s.sound))
            fail("spelling and sound are toneless pinyin");
        if (s.group != 3) {
            s.word = f[4];
            s.wordPinyin = f[5];
            // "-" skips the parser and leaves s.picture empty, which addTo() reads as a word
            // without an emblem.
            if (f[6] != "-" && !CardContent::parsePicture(f[6], s.picture, s.pictureScale)) {
                fail("the word's picture must be twemoji:CODE, drawn:NAME (optionally @SCALE) or -");
            }
            s.description = f[7];
            s.descriptionPinyin = f[8];
            if (!allHan(s.word))
                fail("the word must be Chinese characters");
            if (!isNumberedPinyin(s.wordPinyin) ||
                CardContent::split(s.wordPinyin, " ").size() != Utf8::characters(s.word).size()) {
                fail("the word pinyin needs one tone-numbered syllable per character");
            }
            if (s.description.empty())
                fail("missing description");
            if (!isNumberedPinyin(s.descriptionPinyin)) {
                // The count is compared only once the form is right, so malformed pinyin gives one
                // problem and not two. It is measured against spokenPieces(), because spellings of
                // letters in the description are spoken too.
                fail("the description pinyin needs tone numbers");
            } else if (CardContent::split(s.descriptionPinyin, " ").size() != spokenPieces(s.description).size()) {
                fail("the description pinyin needs one syllable per character and per spelling of letters");
            }
        }
        // Rows with faulty values are stored as well, so the group order test of the next row
        // still has its predecessor to compare with.
        m_syllables.push_back(s);
    }
    for (int g = 0; g < 3; ++g) {
        if (counts[g] != kCounts[g]) {
            errors.push_back(path + ": group " + std::to_string(g + 1) + " has " + std::to_string(counts[g]) +
                             " syllables, " + std::to_string(kCounts[g]) + " expected");
            ok = false;
        }
    }
    return ok;
}

// A group 1 syllable gives 7 pictures and 6 voices, group 2 gives 3 and 3, and group 3 gives 1 and
// 1. With the expected 24, 23 and 16 syllables that makes 253 pictures and 229 voices.
void PinyinContent::addTo(PackPlan& plan) const
{
    for (const PinyinSyllable& s : m_syllables) {
        const std::string base = stem(s);
        plan.pictures.push_back(picture(s, base + ".jpg", 260, 200, "syllable", s.spelling));
        // The main voice is the first tone, and its pinyin comes from `sound`, not `spelling`,
        // because the two may differ for an initial.
        plan.voices.push_back(VoiceEntry{base + "_1.mp3", "zh", s.spelling, markTone(s.sound, 1), s.origin});
        if (s.group == 3)
            continue;
        if (s.group == 1) {
            for (int tone = 1; tone <= 4; ++tone) {
                const std::string n = std::to_string(tone);
                plan.pictures.push_back(
                    picture(s, base + "_" + n + ".png", 200, 200, "syllable", markTone(s.spelling, tone)));
                // Tone 1 already has its voice: the main one above is named "_1.mp3", and a second
                // entry would repeat that name.
                if (tone > 1) {
                    plan.voices.push_back(
                        VoiceEntry{base + "_" + n + ".mp3", "zh", s.spelling, markTone(s.sound, tone), s.origin});
                }
            }
        }
        PictureEntry word = picture(s, base + "_ci.png", 400, 200, "word", s.word);
        word.note = marked(s.wordPinyin);
        if (!s.picture.empty()) {
            word.emblem = "picture";
            word.picture = s.picture;
            word.pictureScale = s.pictureScale;
        }
        plan.pictures.push_back(word);
        plan.voices.push_back(VoiceEntry{base + "_ci.mp3", "zh", s.word, marked(s.wordPinyin), s.origin});

        PictureEntry description = picture(s, base + "_desc.png", 440, 120, "panel", s.description);
        // Only the panel's `color` is paled; `tint` keeps the group's colour. A channel of 0.04
        // becomes 0.04 + 0.96 * 0.8 = 0.808.
        description.color = description.color.lighter(0.8);
        plan.pictures.push_back(description);
        plan.voices.push_back(
            VoiceEntry{base + "_desc.mp3", "zh", s.description, marked(s.descriptionPinyin), s.origin});
    }
}

}  // namespace packgen
