#pragma once
// The word-card content from resources/content: the modules (cards, colour,
// emblem, sentence), the words of modules 617 to 623 and the characters of
// module 625. Turns them into UI texts, card pictures and voices.
//
//   modules.tsv      module cards colour emblem picture-size strip-size theme
//                    sentence sentence-pinyin
//   words-NNN.tsv    chinese pinyin english phonetic [picture or colour]
//                    (a module with the "picture" emblem names each card's
//                    picture: "twemoji:CODE" or "drawn:NAME", "@SCALE" after
//                    it drawing it smaller; "swatch" gives its colour)
//   characters.tsv   character pinyin radical words (joined by "、")
//                    words-pinyin (likewise joined)
//   stroke-overrides.txt  characters allowed to have no stroke data
// Tab-separated; '#' starts a comment line. In a sentence, {word} stands for
// the card's word and {ci} for the first of a character's words, in the
// sentence and in its pinyin alike. Chinese voices are spoken from pinyin.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/packgen/PackPlan.h"
#include "tools/packgen/StringTable.h"

namespace packgen {

struct CardModule {
    int number = 0;
    int cards = 0;
    Rgb color;
    std::string emblem;
    int pictureSize = 0;
    // The side of the card's picture as the card strip draws it (0: none).
    int stripPictureSize = 0;
    std::string theme;
    std::string sentence;
    std::string sentencePinyin;
    std::string origin;
};

struct WordCard {
    int module = 0;
    int id = 0;
    std::string chinese;
    std::string pinyin;
    std::string english;
    std::string phonetic;
    bool hasTint = false;
    Rgb tint;
    std::string picture;
    double pictureScale = 1.0;
    std::string origin;
};

struct CharacterCard {
    int id = 0;
    std::string character;
    std::string pinyin;
    std::string radical;
    std::string words;
    std::string wordsPinyin;
    std::string origin;
};

class CardContent {
public:
    static constexpr int kCharacterModule = 625;

    // Reads and checks the content files of `folder`; false with every
    // problem in `errors` (card counts, non-Chinese words, pinyin that does
    // not match the word, missing fields...).
    bool load(const std::string& folder, std::vector<std::string>& errors);

    // Each character the cards use, once, with the first place that uses it.
    std::map<std::string, std::string> charactersUsed() const;
    // True when the character may lack stroke data.
    bool isOverridden(const std::string& character) const { return m_overrides.count(character) > 0; }
    // The right order of the character's strokes when its data's order is
    // wrong (the data's stroke numbers, from 1); empty when it is right.
    std::vector<int> strokeOrder(const std::string& character) const
    {
        const auto found = m_strokeOrders.find(character);
        return found == m_strokeOrders.end() ? std::vector<int>() : found->second;
    }

    // Adds the cards' texts, pictures and voices. Module 625's stroke counts
    // come from `strokeCounts`; false when one of its characters has none.
    bool addTo(PackPlan& plan, StringTable& strings, const std::map<std::string, int>& strokeCounts,
               std::vector<std::string>& errors) const;

    // True for one pinyin syllable: lower-case letters, ü and tone-marked vowels.
    static bool isPinyinSyllable(const std::string& syllable);
    // Reads a picture field "twemoji:CODE[@SCALE]" or "drawn:NAME[@SCALE]"
    // (scale 0.3 to 1); false for any other form.
    static bool parsePicture(const std::string& field, std::string& picture, double& scale);
    // Splits "NAME[@SCALE]" into the name and its scale (1 without one); the
    // field is a copy, so `name` may be it. False when the scale is not a
    // number from 0.3 to 1.
    static bool splitScale(std::string field, std::string& name, double& scale);
    // The pieces of a text between the separator (empty pieces kept).
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    const std::vector<CardModule>& modules() const { return m_modules; }
    const std::vector<WordCard>& words() const { return m_words; }
    const std::vector<CharacterCard>& characters() const { return m_characters; }

private:
    bool loadModules(const std::string& path, std::vector<std::string>& errors);
    bool loadWords(const std::string& path, const CardModule& module, std::vector<std::string>& errors);
    bool loadCharacters(const std::string& path, std::vector<std::string>& errors);
    bool loadOverrides(const std::string& path, std::vector<std::string>& errors);
    const CardModule* module(int number) const;

    std::vector<CardModule> m_modules;
    std::vector<WordCard> m_words;
    std::vector<CharacterCard> m_characters;
    std::set<std::string> m_overrides;
    std::map<std::string, std::vector<int>> m_strokeOrders;
};

}  // namespace packgen
