#pragma once
// Every Chinese word the content writes with its pinyin, wherever it stands:
// the word cards, the character cards and their words, the modules' picture
// sentences, the pinyin chart's words and descriptions. The voices speak
// each place's own pinyin and the pictures draw it, so a word read two ways
// is said or shown wrong in one of them: each word has one reading
// throughout.
//
// A text that writes its words apart (a sentence's pinyin joins a word's
// syllables with "-") gives each of its words. A description writes no word
// boundaries: a word known from elsewhere counts there unless it is part of
// a longer known word at that place, and only words of two characters or
// more count (a lone character there may be a piece of a word no table lists).

#include <map>
#include <string>
#include <vector>

namespace packgen {

class CardContent;
class PinyinContent;

class ReadingCheck {
public:
    // Adds the word cards, the character cards with their words, and the
    // words of the modules' picture sentences.
    void add(const CardContent& cards);
    // Adds the pinyin chart's words and the words its descriptions contain.
    void add(const PinyinContent& pinyin);

    // A word standing on its own, read as `syllables` (tone-numbered, "xing1").
    void addWord(const std::string& word, const std::vector<std::string>& syllables, const std::string& origin);
    // Chinese characters without written word boundaries, one syllable each.
    void addRun(const std::vector<std::string>& characters, const std::vector<std::string>& syllables,
                const std::string& origin);

    // False, with one problem per word naming each reading and where it is
    // written, when a word is read two ways.
    bool check(std::vector<std::string>& errors) const;

    // Tone-marked pinyin ("xīng-xing") as its tone-numbered syllables
    // ("xing1", "xing5"; ü as v); empty when it is not pinyin.
    static std::vector<std::string> syllables(const std::string& markedPinyin);

private:
    struct Reading {
        std::string syllables;
        std::string origin;
    };
    struct Run {
        std::vector<std::string> characters;
        std::vector<std::string> syllables;
        std::string origin;
    };

    std::map<std::string, std::vector<Reading>> m_words;
    std::vector<Run> m_runs;
};

}  // namespace packgen
