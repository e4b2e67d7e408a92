/*
 * Turns manifest lines into the picture, sound and voice entries of a PackPlan. load hands
 * parseLine one line at a time; parseLine takes the kind and the name, then the remaining fields
 * through one position that moves along the line, so the reads can't be reordered. An entry is
 * built locally and added as the last step, so a refused line adds nothing. A bad line doesn't
 * stop load, and entries from good lines stay in the plan even when it returns false.
 */
#include "tools/packgen/Manifest.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include "tools/packgen/CardContent.h"
#include "tools/packgen/ChineseVoice.h"
#include "tools/packgen/ThingPainter.h"

namespace packgen {

namespace {

// parseLine puts extra demands on the label of "thing", "slot", "band" and "entry"; the other
// styles take any label, even an empty one.
const std::set<std::string> kPictureStyles = {"panel", "button", "background", "letter", "digit", "icon", "dot",
                                              "frame", "dim",    "plain",      "thing",  "entry", "hud",  "tabbed",
                                              "inset", "slot",   "band",       "result", "key",   "cross"};
const std::set<std::string> kSoundKinds = {"click", "right", "wrong", "pop", "whoosh", "music", "chime"};

// Splits off the next space-separated field; empty when none is left.
std::string nextField(const std::string& line, size_t& pos)
{
    // Only spaces separate fields; a tab inside the line stays part of its field.
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    const size_t start = pos;
    while (pos < line.size() && line[pos] != ' ')
        ++pos;
    return line.substr(start, pos - start);
}

std::string restOfLine(const std::string& line, size_t pos)
{
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    // `pos` is at most the line's length, where substr gives an empty text, so a missing rest is
    // no error here.
    return line.substr(pos);
}

// Accepts whole numbers from low to high, both included, with nothing after the digits. A number
// too big for long is clamped by strtol and fails the range test. `out` keeps its value on
// failure.
bool parseInt(const std::string& text, int low, int high, int& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool parseSeconds(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as !(value > 0.0) so that NaN, which strtod can return and which fails every
    // comparison, is refused too. Infinity falls to the upper limit.
    if (*end != '\0' || !(value > 0.0) || value > 600.0)
        return false;
    out = value;
    return true;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool Manifest::isValidName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    // rfind with position 0 looks at the start alone, so "bihua/a.png" is refused while
    // "x/bihua/a.png" passes this test.
    if (name.rfind("bihua/", 0) == 0)
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.' || c == '/';
        if (!ok)
            return false;
    }
    // Checks the name part by part. "a/b.png" gives "a" and "b.png" and passes; "a//b.png" has an
    // empty part and "a/../b.png" has "..", so both fail. This keeps a name from climbing out of
    // its folder.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return true;
}

bool Manifest::parseLine(const std::string& rawLine, const std::string& origin, PackPlan& plan, std::string& error)
{
    std::string line = rawLine;
    // Takes off the '\r' of a Windows line end and trailing blanks, which would otherwise end up
    // in the last field or the label.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    size_t pos = 0;
    const std::string kind = nextField(line, pos);
    // Blank and comment lines count as success and add nothing.
    if (kind.empty() || kind[0] == '#')
        return true;
    const std::string name = nextField(line, pos);
    // Checked before the kind, so a line without a name is reported as a bad name "", whatever its
    // first word is.
    if (!isValidName(name)) {
        error = "bad name \"" + name + "\"";
        return false;
    }
    if (kind == "picture") {
        PictureEntry entry;
        entry.name = name;
        entry.origin = origin;
        if (!endsWith(name, ".png")) {
            error = "a picture name must end in .png";
            return false;
        }
        if (!parseInt(nextField(line, pos), 1, 4096, entry.width) ||
            !parseInt(nextField(line, pos), 1, 4096, entry.height)) {
            error = "WIDTH and HEIGHT must be whole numbers from 1 to 4096";
            return false;
        }
        entry.style = nextField(line, pos);
        if (kPictureStyles.count(entry.style) == 0) {
            error = "unknown STYLE \"" + entry.style + "\"";
            return false;
        }
        if (!Rgb::parse(nextField(line, pos), entry.color)) {
            error = "COLOR must be #rrggbb";
            return false;
        }
        entry.label = restOfLine(line, pos);
        // A thing may be drawn smaller in the middle of its picture: "NAME@SCALE".
        if (entry.style == "thing" && (!CardContent::splitScale(entry.label, entry.label, entry.pictureScale) ||
                                       !ThingPainter::isKnown(entry.label))) {
            error = "unknown thing \"" + entry.label + "\" (or its @SCALE is not 0.3 to 1)";
            return false;
        }
        // A slot's drop well is as wide, and a band as high, as its label says.
        if (entry.style == "slot" || entry.style == "band") {
            const int room = entry.style == "slot" ? entry.width : entry.height;
            // The number in the label is kept in `count`. A slot 200 pixels wide takes 1 to 200,
            // and 201 is refused.
            if (!parseInt(entry.label, 1, room, entry.count)) {
                error = "a " + entry.style + "'s LABEL is its " +
                        (entry.style == "slot" ? "well's width" : "band's height") +
                        " in pixels, at most the picture's";
                return false;
            }
        }
        if (entry.style == "entry") {
            // A second position, counted within the label: the first field names the picture and
            // the rest becomes the title, which may be empty. The label is overwritten last
            // because both are read from it.
            size_t titleStart = 0;
            const std::string picture = nextField(entry.label, titleStart);
            if (!CardContent::parsePicture(picture, entry.picture, entry.pictureScale)) {
                error = "an entry's LABEL starts with its picture, twemoji:CODE or drawn:NAME (optionally @SCALE)";
                return false;
            }
            entry.label = restOfLine(entry.label, titleStart);
        }
        plan.pictures.push_back(entry);
        return true;
    }
    if (kind == "sound") {
        SoundEntry entry;
        entry.name = name;
        entry.origin = origin;
        if (!endsWith(name, ".mp3")) {
            error = "a sound name must end in .mp3";
            return false;
        }
        entry.kind = nextField(line, pos);
        if (kSoundKinds.count(entry.kind) == 0) {
            error = "unknown sound KIND \"" + entry.kind + "\"";
            return false;
        }
        // Nothing may follow the seconds: "0.5" is accepted, while "0.5 x" leaves a rest and is
        // refused.
        if (!parseSeconds(nextField(line, pos), entry.seconds) || !restOfLine(line, pos).empty()) {
            error = "SECONDS must be one number above 0 and at most 600";
            return false;
        }
        plan.sounds.push_back(entry);
        return true;
    }
    if (kind == "voice") {
        VoiceEntry entry;
        entry.name = name;
        entry.origin = origin;
        if (!endsWith(name, ".mp3")) {
            error = "a voice name must end in .mp3";
            return false;
        }
        entry.lang = nextField(line, pos);
        if (entry.lang != "zh" && entry.lang != "en") {
            error = "LANG must be zh or en";
            return false;
        }
        entry.text = restOfLine(line, pos);
        if (entry.text.empty()) {
            error = "a voice needs a TEXT";
            return false;
        }
        std::string toneNumbers, bad;
        if (entry.lang == "zh") {
            // Run for its verdict: the tone numbers are dropped, and the text as written is stored
            // as the pinyin. An English voice skips this and leaves `pinyin` as it was.
            if (!ChineseVoice::toToneNumbers(entry.text, toneNumbers, bad)) {
                error = "a Chinese voice's TEXT is its pinyin; \"" + bad + "\" is not a pinyin syllable";
                return false;
            }
            entry.pinyin = entry.text;
        }
        plan.voices.push_back(entry);
        return true;
    }
    error = "unknown entry \"" + kind + "\" (picture, sound or voice)";
    return false;
}

bool Manifest::load(const std::string& path, PackPlan& plan, std::vector<std::string>& errors)
{
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    bool ok = true;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The same "path:line" is stored in the entry and put before an error, so later messages
        // about an entry can point back to its line.
        const std::string origin = path + ":" + std::to_string(number);
        std::string error;
        if (!parseLine(line, origin, plan, error)) {
            errors.push_back(origin + ": " + error);
            ok = false;
        }
    }
    return ok;
}

}  // namespace packgen
