/*
 * Collects readings of Chinese words from the cards and the pinyin chart, then reports the words
 * that were written with more than one. Words with known boundaries go straight into m_words;
 * descriptions go into m_runs as characters paired by index with syllables. check() searches the
 * runs for words in m_words, so it belongs after all the add calls: a word added later could not
 * be found in a run before then. Readings are compared as strings of tone-numbered syllables, so
 * marked pinyin is first brought into that form by syllables().
 */
#include "tools/packgen/ReadingCheck.h"

#include "tools/packgen/CardContent.h"
#include "tools/packgen/ChineseVoice.h"
#include "tools/packgen/PinyinContent.h"
#include "tools/packgen/Utf8.h"

namespace packgen {

namespace {

// The caller must keep from + count within `pieces`; nothing is checked here. A count of zero
// gives an empty string.
std::string joined(const std::vector<std::string>& pieces, size_t from, size_t count, const char* separator)
{
    std::string out;
    for (size_t i = from; i < from + count; ++i)
        out += (i == from ? "" : separator) + pieces[i];
    return out;
}

std::string withoutPlaceholders(const std::string& text)
{
    std::string out = text;
    for (const char* placeholder : {"{word}", "{ci}"}) {
        // A space takes the placeholder's place so that the pinyin on either side does not run
        // together into one word. The search can resume at the same spot, since a space cannot
        // match again.
        for (size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at)) {
            out.replace(at, std::string(placeholder).size(), " ");
        }
    }
    return out;
}

// The words of a sentence's pinyin: its syllables joined by "-", apart from
// the placeholders, spaces and punctuation between them.
std::vector<std::string> writtenWords(const std::string& pinyin)
{
    // The last element is the word being built. A separator opens a new one only when that is not
    // empty, so ", " between two words leaves no empty word; one left open at the end is dropped.
    // "xiǎo-māo pǎo" gives "xiǎo-māo" and "pǎo".
    std::vector<std::string> words(1);
    for (const std::string& c : Utf8::characters(withoutPlaceholders(pinyin))) {
        // Letters, and the tone-marked vowels and ü (two bytes each in UTF-8).
        const bool letter = (c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || c[0] == '-')) || c.size() == 2;
        if (letter)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

}  // namespace

std::vector<std::string> ReadingCheck::syllables(const std::string& markedPinyin)
{
    std::string numbered, bad;
    if (!ChineseVoice::toToneNumbers(markedPinyin, numbered, bad))
        return {};
    std::vector<std::string> out;
    for (const std::string& piece : CardContent::split(numbered, " ")) {
        // Keeps only pieces that end in a tone number, so whatever else the conversion passes
        // through does not count as a syllable.
        if (!piece.empty() && piece.back() >= '1' && piece.back() <= '5')
            out.push_back(piece);
    }
    return out;
}

// Repeated readings are kept, not merged, so that check() can name each place that writes them.
void ReadingCheck::addWord(const std::string& word, const std::vector<std::string>& syllables,
                           const std::string& origin)
{
    m_words[word].push_back(Reading{joined(syllables, 0, syllables.size(), " "), origin});
}

void ReadingCheck::addRun(const std::vector<std::string>& characters, const std::vector<std::string>& syllables,
                          const std::string& origin)
{
    // check() cuts characters and syllables with the same indexes, so lists of unequal length are
    // dropped. A single character is dropped too, as matches there start at two.
    if (characters.size() == syllables.size() && characters.size() > 1)
        m_runs.push_back(Run{characters, syllables, origin});
}

void ReadingCheck::add(const CardContent& cards)
{
    for (const WordCard& w : cards.words())
        addWord(w.chinese, syllables(w.pinyin), w.origin);
    for (const CharacterCard& c : cards.characters()) {
        addWord(c.character, syllables(c.pinyin), c.origin);
        const std::vector<std::string> words = CardContent::split(c.words, "、");
        const std::vector<std::string> pinyin = CardContent::split(c.wordsPinyin, "、");
        // Words and their pinyin are paired by position in the two lists; entries left over in the
        // longer one are ignored.
        for (size_t i = 0; i < words.size() && i < pinyin.size(); ++i)
            addWord(words[i], syllables(pinyin[i]), c.origin);
    }
    for (const CardModule& m : cards.modules()) {
        std::vector<std::string> characters;
        for (const std::string& c : Utf8::characters(withoutPlaceholders(m.sentence))) {
            if (Utf8::isHan(c))
                characters.push_back(c);
        }
        // Each written word takes as many of the sentence's characters as it has syllables.
        size_t next = 0;
        for (const std::string& word : writtenWords(m.sentencePinyin)) {
            const std::vector<std::string> read = syllables(word);
            // Stops at the first word that cannot be read or that needs more characters than are
            // left: with `next` no longer certain, the words after it would be paired with the
            // wrong characters.
            if (read.empty() || next + read.size() > characters.size())
                break;
            // With "xiǎo-māo pǎo" the first word takes characters 0 and 1 and moves `next` to 2,
            // where the second takes one more.
            addWord(joined(characters, next, read.size(), ""), read, m.origin);
            next += read.size();
        }
    }
}

void ReadingCheck::add(const PinyinContent& pinyin)
{
    for (const PinyinSyllable& s : pinyin.syllables()) {
        if (s.word.empty())
            continue;
        addWord(s.word, syllables(PinyinContent::marked(s.wordPinyin)), s.origin);
        const std::vector<std::string> pieces = PinyinContent::spokenPieces(s.description);
        const std::vector<std::string> read = syllables(PinyinContent::marked(s.descriptionPinyin));
        // Without equal counts, pieces[i] and read[i] would not belong together, so the
        // description is left out while its word above still counts.
        if (pieces.size() != read.size())
            continue;
        // A spelling of letters ("a a a") ends a run of characters.
        Run run;
        // Goes one step past the last piece so that a run reaching the end is handed over too. The
        // bounds test comes first and protects pieces[i] on that step. Runs left empty between
        // spellings of letters are refused by addRun().
        for (size_t i = 0; i <= pieces.size(); ++i) {
            if (i < pieces.size() && Utf8::isHan(pieces[i])) {
                run.characters.push_back(pieces[i]);
                run.syllables.push_back(read[i]);
                continue;
            }
            addRun(run.characters, run.syllables, s.origin);
            run = Run{};
        }
    }
}

bool ReadingCheck::check(std::vector<std::string>& errors) const
{
    // Matches from runs go into a copy while lookups use m_words, so the result does not depend on
    // the order of the runs, and calling check() again does not count them twice.
    std::map<std::string, std::vector<Reading>> words = m_words;
    for (const Run& run : m_runs) {
        struct Found {
            size_t at, length;
        };
        std::vector<Found> found;
        for (size_t at = 0; at < run.characters.size(); ++at) {
            for (size_t length = 2; at + length <= run.characters.size(); ++length) {
                if (m_words.count(joined(run.characters, at, length, "")))
                    found.push_back({at, length});
            }
        }
        for (const Found& f : found) {
            bool inLonger = false;
            for (const Found& other : found) {
                // Only a strictly longer match that covers this one whole hides it. With AB and
                // ABC both known at position 0, AB is dropped; with AB at 0 and BC at 1, which
                // merely overlap, both are kept.
                inLonger = inLonger ||
                           (other.length > f.length && other.at <= f.at && f.at + f.length <= other.at + other.length);
            }
            if (inLonger)
                continue;
            words[joined(run.characters, f.at, f.length, "")].push_back(
                Reading{joined(run.syllables, f.at, f.length, " "), run.origin});
        }
    }
    bool ok = true;
    for (const auto& [word, readings] : words) {
        // The distinct readings in the order first met, each with every place that writes it.
        std::vector<std::pair<std::string, std::string>> distinct;
        for (const Reading& r : readings) {
            auto same = distinct.begin();
            while (same != distinct.end() && same->first != r.syllables)
                ++same;
            if (same == distinct.end())
                distinct.emplace_back(r.syllables, r.origin);
            else
                same->second += ", " + r.origin;
        }
        // A word written in many places with one reading has a single entry here and is fine.
        if (distinct.size() < 2)
            continue;
        std::string problem = word + " is read " + std::to_string(distinct.size()) + " ways:";
        for (size_t i = 0; i < distinct.size(); ++i) {
            problem += (i == 0 ? " \"" : "; \"") + distinct[i].first + "\" at " + distinct[i].second;
        }
        errors.push_back(problem);
        ok = false;
    }
    return ok;
}

}  // namespace packgen
