/*
 * Reads the tab-separated card tables, checks their rows and turns the cards into strings,
 * pictures and voice lines for the pack. load() takes the modules first, because their numbers
 * pick the word files and their emblem decides what a word's last field means. Problems are
 * collected in `errors` and reading goes on, so one run can report many of them. Some rows are
 * stored in spite of a problem, so addTo() should follow only a load() that returned true.
 */
#include "tools/packgen/CardContent.h"

#include <cstdlib>
#include <fstream>

#include "tools/packgen/ChineseVoice.h"
#include "tools/packgen/OwnPictures.h"
#include "tools/packgen/Utf8.h"

namespace packgen {

namespace {

// The lines of a tab-separated file, with their line numbers; comment and
// blank lines left out.
struct Row {
    std::string origin;  // "path:line", for messages
    std::vector<std::string> fields;
};

// Fails only when the file cannot be opened; a file of comments alone gives true and no rows.
// Fields are not trimmed, and two tabs in a row give an empty field, so the callers' field counts
// are exact.
bool readRows(const std::string& path, std::vector<Row>& rows, std::vector<std::string>& errors)
{
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so that the origin matches the line number an editor shows.
        ++number;
        // With CRLF line ends, getline() leaves the carriage return, which would otherwise become
        // part of the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        rows.push_back(Row{path + ":" + std::to_string(number), CardContent::split(line, "\t")});
    }
    return true;
}

// Reports a problem of `row` and marks the load as failed.
auto rowFailure(const Row& row, std::vector<std::string>& errors, bool& ok)
{
    // The lambda refers to the row, the list and the flag, so it must not outlive them. It does
    // not leave the caller's loop: the caller decides with `continue` whether a bad row is dropped
    // or checked further.
    return [&row, &errors, &ok](const std::string& what) {
        errors.push_back(row.origin + ": " + what);
        ok = false;
    };
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with)
{
    // The search resumes behind the inserted text, so a replacement that itself contains `what` is
    // not replaced again. `what` must not be empty, or the loop would not end.
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size())) {
        text.replace(pos, what.size(), with);
    }
    return text;
}

// The limits count characters as Utf8::characters() divides them, not bytes, and both limits are
// inclusive.
bool allHan(const std::string& text, size_t minimum, size_t maximum)
{
    const std::vector<std::string> chars = Utf8::characters(text);
    if (chars.size() < minimum || chars.size() > maximum)
        return false;
    for (const std::string& c : chars) {
        if (!Utf8::isHan(c))
            return false;
    }
    return true;
}

bool isPlainText(const std::string& text)
{
    if (text.empty() || text.front() == ' ' || text.back() == ' ')
        return false;
    for (const char c : text) {
        // Without the cast, the bytes of non-ASCII letters would be negative where char is signed
        // and would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

// Ties a card's strings and files together by name: key(3, "objcn", 7) gives "game3_objcn_7",
// which addTo() uses for the string and, with ".mp3" added, for the voice.
std::string key(int module, const char* part, int id)
{
    return "game" + std::to_string(module) + "_" + part + "_" + std::to_string(id);
}

// True when a sentence's pinyin has the sentence's placeholders and one
// syllable per Chinese character outside them.
bool sentencePinyinFits(const std::string& sentence, const std::string& pinyin)
{
    int characters = 0;
    // The placeholders are taken out first because their syllables come from the card later.
    // Punctuation is not Han and adds nothing to the count.
    for (const std::string& c : Utf8::characters(replaceAll(replaceAll(sentence, "{word}", ""), "{ci}", ""))) {
        characters += Utf8::isHan(c);
    }
    for (const char* placeholder : {"{word}", "{ci}"}) {
        // Compares whether each placeholder occurs on both sides, so that addTo() fills in the
        // text and its pinyin alike.
        if ((sentence.find(placeholder) == std::string::npos) != (pinyin.find(placeholder) == std::string::npos)) {
            return false;
        }
    }
    const std::string spoken = replaceAll(replaceAll(pinyin, "{word}", ""), "{ci}", "");
    std::string toneNumbers, bad;
    // A sentence with no Chinese character outside its placeholders has no syllable to convert, so
    // its pinyin may hold only spaces, commas and full stops besides them.
    if (characters == 0)
        return spoken.find_first_not_of(" ,.") == std::string::npos;
    return ChineseVoice::toToneNumbers(spoken, toneNumbers, bad) && ChineseVoice::syllableCount(spoken) == characters;
}

// A radical is a character or one of the radical forms of the CJK Radicals
// Supplement (⺮ for 竹 atop a character, for instance).
bool isRadical(const std::string& text)
{
    if (Utf8::characters(text).size() != 1)
        return false;
    const unsigned cp = Utf8::codePoint(text);
    return Utf8::isHan(text) || (cp >= 0x2E80 && cp <= 0x2EFF);
}

// True when the pinyin of a Chinese text has one syllable per character,
// joined by "-".
bool pinyinFitsWord(const std::string& word, const std::string& pinyin)
{
    const std::vector<std::string> syllables = CardContent::split(pinyin, "-");
    if (syllables.size() != Utf8::characters(word).size())
        return false;
    for (const std::string& s : syllables) {
        if (!CardContent::isPinyinSyllable(s))
            return false;
    }
    return true;
}

}  // namespace

// Gives at least one piece, so callers may use front() or fields[0] without a check: "" gives one
// empty piece, and "a--b" divided at "-" gives "a", "" and "b". The separator may be several bytes
// long, as "、" is, but must not be empty, since the search would then never advance.
std::vector<std::string> CardContent::split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

bool CardContent::isPinyinSyllable(const std::string& syllable)
{
    std::string toneNumbers, bad;
    // A space or hyphen would join several syllables, so both are refused before ChineseVoice
    // judges the rest. The last test also refuses a comma or full stop, which sentences may have
    // but a single syllable may not.
    return syllable.find_first_of(" -") == std::string::npos && ChineseVoice::syllableCount(syllable) == 1 &&
           ChineseVoice::toToneNumbers(syllable, toneNumbers, bad) &&
           toneNumbers.find_first_of(",.") == std::string::npos;
}

bool CardContent::splitScale(std::string field, std::string& name, double& scale)
{
    name = field;
    scale = 1.0;
    const size_t at = field.find('@');
    if (at == std::string::npos)
        return true;
    name = field.substr(0, at);
    char* end = nullptr;
    const std::string number = field.substr(at + 1);
    scale = std::strtod(number.c_str(), &end);
    // strtod() stops at the first character it cannot use, so *end reveals leftovers as in "0.5b".
    // The empty number needs its own test, because there *end is the terminator as well.
    return !number.empty() && *end == '\0' && scale >= 0.3 && scale <= 1.0;
}

// For a twemoji picture only the form of the code is checked: lower-case hexadecimal digits with
// hyphens inside, not at the ends. A drawn picture must be one that OwnPictures knows. The scale
// is cut off first, so `picture` comes back without it.
bool CardContent::parsePicture(const std::string& field, std::string& picture, double& scale)
{
    if (!splitScale(field, picture, scale))
        return false;
    const std::string twemoji = "twemoji:";
    if (picture.rfind(twemoji, 0) == 0) {
        const std::string code = picture.substr(twemoji.size());
        return !code.empty() && code.find_first_not_of("0123456789abcdef-") == std::string::npos &&
               code.front() != '-' && code.back() != '-';
    }
    return picture.rfind("drawn:", 0) == 0 && OwnPictures::has(picture.substr(6));
}

// Returns null for an unknown number. The pointer leads into m_modules, so do not keep it across a
// change of that list.
const CardModule* CardContent::module(int number) const
{
    for (const CardModule& m : m_modules) {
        if (m.number == number)
            return &m;
    }
    return nullptr;
}

// A row that fails any check is left out, so load() goes on to read card files only for modules
// that passed.
bool CardContent::loadModules(const std::string& path, std::vector<std::string>& errors)
{
    std::vector<Row> rows;
    if (!readRows(path, rows, errors))
        return false;
    bool ok = true;
    for (const Row& row : rows) {
        const auto fail = rowFailure(row, errors, ok);
        CardModule m;
        if (row.fields.size() != 9) {
            fail("a module needs 9 fields");
            continue;
        }
        // atoi() gives 0 for text that is not a number, which the range tests below refuse for the
        // module number, the card count and the picture size. For the strip size 0 is allowed, and
        // addTo() then makes no small picture.
        m.number = std::atoi(row.fields[0].c_str());
        m.cards = std::atoi(row.fields[1].c_str());
        m.emblem = row.fields[3];
        m.pictureSize = std::atoi(row.fields[4].c_str());
        m.stripPictureSize = std::atoi(row.fields[5].c_str());
        m.theme = row.fields[6];
        m.sentence = row.fields[7];
        m.sentencePinyin = row.fields[8];
        m.origin = row.origin;
        static const std::set<std::string> kEmblems = {"picture", "swatch", "dots", "grid"};
        if (kEmblems.count(m.emblem) == 0) {
            fail("the emblem must be picture, swatch, dots or grid");
            continue;
        }
        if (!sentencePinyinFits(m.sentence, m.sentencePinyin)) {
            fail("the sentence's pinyin needs one syllable per character and the same {word} and {ci}");
            continue;
        }
        // The row is not in m_modules yet, so module() finds only an earlier row with the same
        // number. Numbers must be unique because word cards refer to their module by number.
        if (m.number <= 0 || m.cards <= 0 || !Rgb::parse(row.fields[2], m.color) || m.pictureSize < 32 ||
            m.pictureSize > 1024 || m.stripPictureSize < 0 || m.stripPictureSize > m.pictureSize ||
            m.sentence.find("{word}") == std::string::npos || module(m.number)) {
            fail("bad module row");
            continue;
        }
        m_modules.push_back(m);
    }
    return ok;
}

// Expects m_words to be empty, since ids come from its size; load() sets the other modules' cards
// aside for this. A row with a wrong field count is dropped. A row with any other problem is
// reported but still stored, so the ids after it and the card count do not shift.
bool CardContent::loadWords(const std::string& path, const CardModule& m, std::vector<std::string>& errors)
{
    std::vector<Row> rows;
    if (!readRows(path, rows, errors))
        return false;
    bool ok = true;
    std::set<std::string> seen;
    // Picture and scale together form the key, so one picture at 0.5 and at 0.8 counts as two
    // different ones.
    std::set<std::pair<std::string, double>> pictures;
    for (const Row& row : rows) {
        const auto fail = rowFailure(row, errors, ok);
        if (row.fields.size() != 4 && row.fields.size() != 5) {
            fail("a word needs 4 or 5 fields");
            continue;
        }
        WordCard w;
        w.module = m.number;
        w.id = static_cast<int>(m_words.size()) + 1;
        w.chinese = row.fields[0];
        w.pinyin = row.fields[1];
        w.english = row.fields[2];
        w.phonetic = row.fields[3];
        w.origin = row.origin;
        // The card scenes lay out one to three characters in a row.
        if (!allHan(w.chinese, 1, 3))
            fail("the word must be 1 to 3 Chinese characters");
        // A two-character word needs exactly two pieces joined by "-". The count and each piece
        // are checked separately, so one row can report both kinds of problem.
        const std::vector<std::string> syllables = split(w.pinyin, "-");
        if (syllables.size() != Utf8::characters(w.chinese).size()) {
            fail("the pinyin needs one syllable per character");
        }
        for (const std::string& s : syllables) {
            if (!isPinyinSyllable(s))
                fail("\"" + s + "\" is not a pinyin syllable");
        }
        if (!isPlainText(w.english))
            fail("missing English word");
        // The card scene puts the brackets round it itself.
        if (!isPlainText(w.phonetic) || w.phonetic.find_first_of("/[]") != std::string::npos) {
            fail("the phonetic transcription goes without slashes or brackets");
        }
        // The emblem decides the fifth field: "picture" requires a picture there, while the others
        // accept an optional colour, without which addTo() uses the module's colour. A picture
        // enters the duplicate check only after it has parsed.
        if (m.emblem == "picture") {
            if (row.fields.size() != 5 || !CardContent::parsePicture(row.fields[4], w.picture, w.pictureScale)) {
                fail(
                    "the card's picture must be twemoji:CODE or one the generator draws (drawn:NAME), with an optional "
                    "@SCALE");
            } else if (!pictures.emplace(w.picture, w.pictureScale).second) {
                fail("another card of the module already shows " + row.fields[4]);
            }
        } else if (row.fields.size() == 5) {
            w.hasTint = Rgb::parse(row.fields[4], w.tint);
            if (!w.hasTint)
                fail("the emblem colour must be #rrggbb");
        }
        // The set lives for one call, so the same word may appear in different modules but not
        // twice in one.
        if (!seen.insert(w.chinese).second)
            fail("\"" + w.chinese + "\" appears twice");
        m_words.push_back(w);
    }
    return ok;
}

// Treats bad rows as loadWords() does: a wrong field count drops the row, and any other problem is
// reported while the card is kept with its id.
bool CardContent::loadCharacters(const std::string& path, std::vector<std::string>& errors)
{
    std::vector<Row> rows;
    if (!readRows(path, rows, errors))
        return false;
    bool ok = true;
    std::set<std::string> seen;
    for (const Row& row : rows) {
        const auto fail = rowFailure(row, errors, ok);
        if (row.fields.size() != 5) {
            fail("a character needs 5 fields");
            continue;
        }
        CharacterCard c;
        c.id = static_cast<int>(m_characters.size()) + 1;
        c.character = row.fields[0];
        c.pinyin = row.fields[1];
        c.radical = row.fields[2];
        c.words = row.fields[3];
        c.wordsPinyin = row.fields[4];
        c.origin = row.origin;
        if (!allHan(c.character, 1, 1))
            fail("one Chinese character expected");
        if (!isPinyinSyllable(c.pinyin))
            fail("\"" + c.pinyin + "\" is not a pinyin syllable");
        if (!isRadical(c.radical))
            fail("the radical must be one character or radical form");
        // Two parallel lists: entry i of the pinyin belongs to word i, and both are divided by the
        // same mark.
        const std::vector<std::string> words = split(c.words, "、");
        const std::vector<std::string> wordsPinyin = split(c.wordsPinyin, "、");
        if (words.size() != wordsPinyin.size())
            fail("each word needs its pinyin");
        for (size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            // A byte search is enough to find the character, because in UTF-8 one character cannot
            // match in the middle of another.
            if (!allHan(word, 2, 4) || word.find(c.character) == std::string::npos) {
                fail("\"" + word + "\" is not a word of 2 to 4 characters with " + c.character);
            }
            // The index test keeps a shorter pinyin list from being read past its end; the
            // differing lengths have been reported above.
            if (i < wordsPinyin.size() && !pinyinFitsWord(word, wordsPinyin[i])) {
                fail("\"" + wordsPinyin[i] + "\" is not the pinyin of " + word + ", one syllable per character");
            }
        }
        if (!seen.insert(c.character).second)
            fail(c.character + " appears twice");
        m_characters.push_back(c);
    }
    return ok;
}

// Accepts two kinds of row: a character alone goes into m_overrides, and a character with "order"
// and a list of numbers goes into m_strokeOrders.
bool CardContent::loadOverrides(const std::string& path, std::vector<std::string>& errors)
{
    // The list is optional: a missing file corrects nothing.
    if (!std::ifstream(path))
        return true;
    std::vector<Row> rows;
    readRows(path, rows, errors);
    bool ok = true;
    for (const Row& row : rows) {
        const auto fail = rowFailure(row, errors, ok);
        if (!allHan(row.fields[0], 1, 1)) {
            fail("one Chinese character expected");
            continue;
        }
        if (row.fields.size() == 1) {
            m_overrides.insert(row.fields[0]);
            continue;
        }
        std::vector<int> order;
        bool numbers = row.fields.size() == 3 && row.fields[1] == "order";
        // Runs over an empty list when the row does not have the "order" form, so nothing is
        // parsed then. "3 1 2" gives the order 3, 1, 2, while a doubled space makes an empty piece
        // and spoils the row.
        for (const std::string& piece : numbers ? split(row.fields[2], " ") : std::vector<std::string>()) {
            char* end = nullptr;
            const long number = std::strtol(piece.c_str(), &end, 10);
            // Once false, `numbers` stays false, so a good piece cannot hide a bad one before it.
            numbers = numbers && !piece.empty() && *end == '\0' && number >= 1 && number <= 64;
            order.push_back(static_cast<int>(number));
        }
        if (!numbers || order.empty()) {
            fail("a correction is CHARACTER alone or CHARACTER<TAB>order<TAB>stroke numbers");
            continue;
        }
        // A later row for the same character replaces the earlier order.
        m_strokeOrders[row.fields[0]] = order;
    }
    return ok;
}

// May be called again on the same object, as nothing from an earlier load remains. It returns true
// only if each table loaded and each module has the number of cards it declares.
bool CardContent::load(const std::string& folder, std::vector<std::string>& errors)
{
    *this = CardContent();
    bool ok = loadModules(folder + "/modules.tsv", errors);
    for (const CardModule& m : m_modules) {
        const size_t before = m.number == kCharacterModule ? m_characters.size() : m_words.size();
        std::vector<WordCard> others;
        if (m.number == kCharacterModule) {
            // The call stands before `&& ok` so that it still runs, and reports its own problems,
            // after an earlier failure.
            ok = loadCharacters(folder + "/characters.tsv", errors) && ok;
        } else {
            // Card ids count from 1 within each module.
            others.swap(m_words);
            ok = loadWords(folder + "/words-" + std::to_string(m.number) + ".tsv", m, errors) && ok;
            // m_words holds only the new cards here. They go behind those set aside, so cards stay
            // in module order and `after` counts both groups, as `before` counted the first.
            others.insert(others.end(), m_words.begin(), m_words.end());
            m_words.swap(others);
        }
        const size_t after = m.number == kCharacterModule ? m_characters.size() : m_words.size();
        // Checks what this module added: 10 cards before and 15 after make 5, which must equal the
        // declared number. Cards stored with a reported problem count as well.
        if (static_cast<int>(after - before) != m.cards) {
            errors.push_back(folder + ": module " + std::to_string(m.number) + " has " +
                             std::to_string(after - before) + " cards, " + std::to_string(m.cards) + " expected");
            ok = false;
        }
    }
    ok = loadOverrides(folder + "/stroke-overrides.txt", errors) && ok;
    return ok;
}

// emplace() keeps the first entry, so a character used several times is traced to the first word
// that has it, and to its character card only if no word uses it.
std::map<std::string, std::string> CardContent::charactersUsed() const
{
    std::map<std::string, std::string> used;
    for (const WordCard& w : m_words) {
        for (const std::string& c : Utf8::characters(w.chinese))
            used.emplace(c, w.origin + " (" + w.chinese + ")");
    }
    for (const CharacterCard& c : m_characters)
        used.emplace(c.character, c.origin);
    return used;
}

// Needs a successful load(), since the modules are used without a null check. When a string is
// refused or a stroke count is missing it returns false but still goes on, so the plan then holds
// entries that should not be built from.
bool CardContent::addTo(PackPlan& plan, StringTable& strings, const std::map<std::string, int>& strokeCounts,
                        std::vector<std::string>& errors) const
{
    bool ok = true;
    for (const WordCard& w : m_words) {
        const CardModule& m = *module(w.module);
        ok = strings.add(key(m.number, "objcn", w.id), w.chinese, w.origin, errors) && ok;
        ok = strings.add(key(m.number, "objpy", w.id), w.pinyin, w.origin, errors) && ok;
        ok = strings.add(key(m.number, "objen", w.id), w.english, w.origin, errors) && ok;
        ok = strings.add(key(m.number, "objyb", w.id), w.phonetic, w.origin, errors) && ok;

        PictureEntry picture;
        picture.name = key(m.number, "obj", w.id) + ".png";
        picture.width = picture.height = m.pictureSize;
        picture.style = "card";
        picture.color = m.color;
        picture.label = w.chinese;
        // The picture shows the syllables apart, while the voice entries below keep the word's
        // pinyin with its hyphens.
        picture.note = replaceAll(w.pinyin, "-", " ");
        picture.caption = w.english;
        picture.emblem = m.emblem;
        picture.tint = w.hasTint ? w.tint : m.color;
        // The id serves as the count too, so the third card of a module gets 3.
        picture.count = w.id;
        picture.picture = w.picture;
        picture.pictureScale = w.pictureScale;
        picture.origin = w.origin;
        plan.pictures.push_back(picture);
        // The strip draws the same card small: a picture of that size of its
        // own, so that it holds no full-size texture per card.
        if (m.stripPictureSize > 0) {
            // Copied once the large picture is complete, so that the two differ only in name and
            // size.
            PictureEntry small = picture;
            small.name = key(m.number, "objs", w.id) + ".png";
            small.width = small.height = m.stripPictureSize;
            plan.pictures.push_back(small);
        }

        // Each word gets three voices: the Chinese word, the English word without pinyin, and the
        // module's sentence. In the last, the word and its pinyin replace the same placeholder,
        // which keeps text and pronunciation in step.
        plan.voices.push_back(VoiceEntry{key(m.number, "objcn", w.id) + ".mp3", "zh", w.chinese, w.pinyin, w.origin});
        plan.voices.push_back(VoiceEntry{key(m.number, "objen", w.id) + ".mp3", "en", w.english, "", w.origin});
        plan.voices.push_back(VoiceEntry{key(m.number, "objcall", w.id) + ".mp3", "zh",
                                         replaceAll(m.sentence, "{word}", w.chinese),
                                         replaceAll(m.sentencePinyin, "{word}", w.pinyin), w.origin});
    }
    // Null when no such module was loaded. m_characters is then empty too, because load() reads
    // characters only for that module, so the loop below never uses the null pointer.
    const CardModule* characterModule = module(kCharacterModule);
    for (const CharacterCard& c : m_characters) {
        const int id = c.id;
        // The first word of the list stands for the character in the caption and the sentence;
        // later words appear only in the "ci" string.
        const std::string firstWord = split(c.words, "、").front();
        const std::string firstWordPinyin = split(c.wordsPinyin, "、").front();
        ok = strings.add(key(kCharacterModule, "cn", id), c.character, c.origin, errors) && ok;
        ok = strings.add(key(kCharacterModule, "py", id), c.pinyin, c.origin, errors) && ok;
        ok = strings.add(key(kCharacterModule, "bs", id), c.radical, c.origin, errors) && ok;
        ok = strings.add(key(kCharacterModule, "ci", id), c.words, c.origin, errors) && ok;
        // Without stroke data only the "bh" string is left out; the picture and the voice are
        // still planned, and the result becomes false.
        const auto count = strokeCounts.find(c.character);
        if (count == strokeCounts.end()) {
            errors.push_back(c.origin + ": no stroke data for " + c.character + ", so no stroke count");
            ok = false;
        } else {
            ok = strings.add(key(kCharacterModule, "bh", id), std::to_string(count->second), c.origin, errors) && ok;
        }

        PictureEntry picture;
        // Here the id comes before the part, unlike in key(), so the names are put together by
        // hand: card 7 gives "game625_7_pic.png" and "game625_7.mp3".
        picture.name = "game625_" + std::to_string(id) + "_pic.png";
        picture.width = picture.height = characterModule->pictureSize;
        picture.style = "card";
        picture.color = characterModule->color;
        picture.label = c.character;
        picture.caption = firstWord;
        picture.emblem = characterModule->emblem;
        picture.tint = characterModule->color;
        picture.origin = c.origin;
        plan.pictures.push_back(picture);

        // {word} takes the character and {ci} its first word: "{word},{ci}" with 果 and 苹果 becomes
        // "果,苹果". The pinyin goes through the same two steps, so its syllables still match the
        // characters.
        const std::string sentence =
            replaceAll(replaceAll(characterModule->sentence, "{word}", c.character), "{ci}", firstWord);
        const std::string sentencePinyin =
            replaceAll(replaceAll(characterModule->sentencePinyin, "{word}", c.pinyin), "{ci}", firstWordPinyin);
        plan.voices.push_back(
            VoiceEntry{"game625_" + std::to_string(id) + ".mp3", "zh", sentence, sentencePinyin, c.origin});
    }
    return ok;
}

}  // namespace packgen
