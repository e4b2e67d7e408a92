/*
 * Builds the pack folder from the resources, remaking only what has changed. It first gathers
 * everything into one plan and collects the problems found on the way; if there are any, it stops
 * before a job runs. Each planned file then becomes an output with a name, a hash of its recipe
 * and a job that makes it. Outputs whose hash matches the last run's state and whose file exists
 * are kept, and the rest are made by the job pool. Last come the removal of dropped files, the
 * text table, the new state and the stamp.
 */
#include "tools/packgen/PackBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "tools/packgen/AtomicFile.h"
#include "tools/packgen/BuildState.h"
#include "tools/packgen/CardContent.h"
#include "tools/packgen/JobPool.h"
#include "tools/packgen/LevelCompiler.h"
#include "tools/packgen/Manifest.h"
#include "tools/packgen/PictureDrawer.h"
#include "tools/packgen/PinyinContent.h"
#include "tools/packgen/ReadingCheck.h"
#include "tools/packgen/StringTable.h"
#include "tools/packgen/StrokeData.h"
#include "tools/packgen/StrokeGif.h"
#include "tools/packgen/Utf8.h"

namespace packgen {

namespace fs = std::filesystem;

namespace {

// Raised when the drawing of audio files changes, so that they are made
// again; pictures and animations follow the generator binary itself.
constexpr const char* kAudioRecipeVersion = "audio-2";
// Lives in the output folder and keeps the recipe hash of each file between runs.
constexpr const char* kStateFile = ".packgen-state";
// Written at the very end of a run, after every job and the text table have succeeded.
constexpr const char* kStampFile = ".packgen-stamp";
constexpr const char* kStrokeLicence = "ARPHICPL.TXT";

// Sorted because a directory is listed in no fixed order; this keeps the plan, and which of two
// equal names counts as the first, the same on each run. The extension includes its dot,
// subfolders are not entered, and a folder that cannot be opened gives an empty list.
std::vector<std::string> filesIn(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            out.push_back(entry.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A file that cannot be read gives an empty string and no error, so callers that need the file
// must check for it themselves.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lists what decides a picture's look, including the bytes of its picture file, so editing that
// file redraws the picture. A new field that affects the drawing must be added here, or old
// pictures will count as current. The origin is left out: moving an entry in its manifest redraws
// nothing.
std::string pictureRecipe(const PictureEntry& p)
{
    std::ostringstream r;
    r << "picture|" << p.width << 'x' << p.height << '|' << p.style << '|' << p.color.r << ',' << p.color.g << ','
      << p.color.b << '|' << p.label << '|' << p.caption << '|' << p.note << '|' << p.emblem << '|' << p.tint.r << ','
      << p.tint.g << ',' << p.tint.b << '|' << p.count << '|' << p.picture << '|' << p.pictureScale << '|'
      << (p.pictureFile.empty() ? std::string() : readFile(p.pictureFile));
    return r.str();
}

// The tracing scenes look a character's animation up by its UTF-16 code
// unit in four upper-case hexadecimal digits.
std::string strokeGifName(const std::string& character)
{
    // For example, the character with code point U+4E00 gets "bihua/4E00.gif".
    return "bihua/" + Utf8::hexKey(Utf8::codePoint(character)) + ".gif";
}

// One file to be in the pack. The name is relative to the output folder and is also the key in the
// saved state.
struct Output {
    std::string name;
    std::string recipeHash;
    JobPool::Job make;
};

}  // namespace

PackBuilder::PackBuilder(PackOptions options) : m_options(std::move(options)) {}

// Problems are gathered, not returned at the first one, so a single run reports them together.
// False means either that the input was bad and no job ran, or that something failed while
// writing; in the second case the state is still saved, so files that succeeded are not made
// again.
bool PackBuilder::run()
{
    std::vector<std::string> errors;
    const std::string& res = m_options.resourcesDir;
    const std::string& out = m_options.outDir;

    PackPlan plan;
    // The result is not needed here, because each problem is added to errors, which is checked
    // before anything is made.
    for (const std::string& manifest : filesIn(res + "/manifest", ".manifest"))
        Manifest::load(manifest, plan, errors);
    StringTable strings;
    for (const std::string& plist : filesIn(res + "/strings", ".plist"))
        strings.addPlist(plist, errors);

    CardContent content;
    content.load(res + "/content", errors);

    // Every character the cards use needs its animation; a missing one fails
    // the build unless the override list allows it.
    std::map<std::string, StrokeData> strokes;
    std::map<std::string, int> strokeCounts;
    std::map<std::string, std::string> strokeJson;
    std::vector<std::string> allowedMissing;
    const std::map<std::string, std::string> used = content.charactersUsed();
    for (const auto& [character, usedBy] : used) {
        StrokeData data;
        std::string error;
        const std::string path = m_options.strokesDir + "/" + character + ".json";
        if (!StrokeData::load(m_options.strokesDir, character, data, error)) {
            if (content.isOverridden(character)) {
                allowedMissing.push_back(character);
            } else {
                errors.push_back(usedBy + ": " + character + " (U+" + Utf8::hexKey(Utf8::codePoint(character)) +
                                 "): " + error + "; add it to content/stroke-overrides.txt to accept that");
            }
            // The character gets no entry in strokes, and so no animation, whether its absence was
            // allowed or is an error.
            continue;
        }
        const std::vector<int> order = content.strokeOrder(character);
        // The correction becomes part of the animation's recipe, so changing it redraws the file:
        // an order of 2, 1, 3 adds " 2 1 3" to the data. An empty order keeps the strokes as
        // loaded.
        std::string orderText;
        for (const int number : order)
            orderText += ' ' + std::to_string(number);
        if (!order.empty() && !data.reorder(order)) {
            errors.push_back(usedBy + ": the stroke order correction of " + character + " must name each of its " +
                             std::to_string(data.outlines.size()) + " strokes once");
            continue;
        }
        // The count has to be read before data is moved into strokes below.
        strokeCounts[character] = static_cast<int>(data.outlines.size());
        strokeJson[character] = readFile(path) + orderText;
        strokes.emplace(character, std::move(data));
    }
    if (!allowedMissing.empty()) {
        std::cerr << "packgen: no stroke data (overridden, no animation):";
        for (const std::string& c : allowedMissing)
            std::cerr << ' ' << c;
        std::cerr << '\n';
    }
    // Needs the stroke counts, so it comes after the loop over the characters.
    content.addTo(plan, strings, strokeCounts, errors);
    PinyinContent pinyin;
    ReadingCheck readings;
    readings.add(content);
    if (pinyin.load(res + "/content/pinyin.tsv", errors)) {
        readings.add(pinyin);
        pinyin.addTo(plan);
    }
    // Runs after both sources have been added, so that they are checked together.
    readings.check(errors);
    // Comes after the content and pinyin have been added to the plan, and before the recipes,
    // which read the picture files found here.
    for (PictureEntry& p : plan.pictures) {
        const std::string twemoji = "twemoji:";
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix. "twemoji:abc" then becomes abc.svg in the pictures folder.
        if (p.picture.rfind(twemoji, 0) != 0)
            continue;
        p.pictureFile = m_options.picturesDir + "/" + p.picture.substr(twemoji.size()) + ".svg";
        if (!fs::is_regular_file(p.pictureFile))
            errors.push_back(p.origin + ": no picture " + p.pictureFile);
    }
    for (const std::string& levels : filesIn(res + "/levels", ".levels"))
        LevelCompiler::addFile(levels, plan, errors);

    if (fs::exists(res + "/settings.plist")) {
        // The source path also serves as the origin in messages.
        plan.copies.push_back(CopyEntry{"settings.plist", res + "/settings.plist", res + "/settings.plist"});
    }
    // The licence and notice go with the stroke data, so a pack without animations does not carry
    // them.
    if (!strokes.empty()) {
        const std::string licence = m_options.strokesDir + "/" + kStrokeLicence;
        if (!fs::exists(licence))
            errors.push_back(licence + ": the stroke data's licence is missing");
        plan.copies.push_back(CopyEntry{std::string("bihua/") + kStrokeLicence, licence, licence});
        const std::string notice = res + "/content/stroke-data-notice.txt";
        plan.copies.push_back(CopyEntry{"bihua/NOTICE.txt", notice, notice});
    }

    // One file per name, whoever defines it.
    std::map<std::string, std::string> owners = {{"strings.plist", "the UI text table"}};
    // emplace keeps the first owner, so the message can name both places. The finished map is used
    // again near the end, to tell which old files still belong to the pack.
    auto claim = [&](const std::string& name, const std::string& origin) {
        const auto [it, fresh] = owners.emplace(name, origin);
        if (!fresh)
            errors.push_back(origin + ": \"" + name + "\" is already defined in " + it->second);
    };
    for (const PictureEntry& p : plan.pictures)
        claim(p.name, p.origin);
    for (const SoundEntry& s : plan.sounds)
        claim(s.name, s.origin);
    for (const VoiceEntry& v : plan.voices)
        claim(v.name, v.origin);
    for (const CopyEntry& c : plan.copies)
        claim(c.name, c.origin);
    for (const TextEntry& t : plan.texts)
        claim(t.name, t.origin);
    for (const auto& [character, data] : strokes)
        claim(strokeGifName(character), used.at(character));

    // The last point at which bad input stops the build; no output has been written or removed
    // yet, so an earlier pack stays as it was.
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::cerr << "packgen: " << e << '\n';
        std::cerr << "packgen: " << errors.size() << " problem(s); the pack was not built\n";
        return false;
    }

    // The generator's own bytes are part of every drawing recipe, so a
    // changed drawing routine redraws what it draws.
    const std::string self = BuildState::hash(readFile("/proc/self/exe"));
    // The audio jobs hold a reference to this one object, so it must live until the pool has
    // finished. Its work folder is removed at the end.
    const SoundMaker sounds(m_options.tools, out + "/.work");
    std::vector<Output> outputs;
    for (const PictureEntry& p : plan.pictures) {
        const std::string path = out + "/" + p.name;
        // The entry and path are copied into the job, which runs long after this loop variable is
        // gone.
        outputs.push_back({p.name, BuildState::hash(self + pictureRecipe(p)), [p, path](std::string& error) {
                               if (PictureDrawer::draw(p, path, error))
                                   return true;
                               error = p.origin + ": " + error;
                               return false;
                           }});
    }
    for (const SoundEntry& s : plan.sounds) {
        const std::string path = out + "/" + s.name;
        std::ostringstream recipe;
        recipe << kAudioRecipeVersion << "|sound|" << s.kind << '|' << s.seconds;
        outputs.push_back({s.name, BuildState::hash(recipe.str()), [s, path, &sounds](std::string& error) {
                               if (sounds.makeSound(s, path, error))
                                   return true;
                               error = s.origin + ": " + s.name + ": " + error;
                               return false;
                           }});
    }
    for (const VoiceEntry& v : plan.voices) {
        const std::string path = out + "/" + v.name;
        const std::string recipe =
            std::string(kAudioRecipeVersion) + "|voice|" + v.lang + '|' + v.text + '|' + v.pinyin;
        outputs.push_back({v.name, BuildState::hash(recipe), [v, path, &sounds](std::string& error) {
                               if (sounds.makeVoice(v, path, error))
                                   return true;
                               error = v.origin + ": " + v.name + ": " + error;
                               return false;
                           }});
    }
    const int gifSize = m_options.strokeGifSize;
    for (const auto& [character, data] : strokes) {
        const std::string name = strokeGifName(character);
        const std::string path = out + "/" + name;
        // Points into strokes instead of copying the outlines. This holds because the map is not
        // changed again and outlives the jobs.
        const StrokeData* source = &data;
        // C++17 does not let a lambda capture a structured binding, hence the named copy.
        const std::string c = character;
        outputs.push_back({name,
                           BuildState::hash(self + "|gif|" + std::to_string(gifSize) + '|' + strokeJson[character]),
                           [source, path, gifSize, c](std::string& error) {
                               if (StrokeGif::write(*source, gifSize, path))
                                   return true;
                               error = "cannot write the stroke-order animation of " + c;
                               return false;
                           }});
    }
    for (const CopyEntry& c : plan.copies) {
        const std::string path = out + "/" + c.name;
        // The hash covers the file's bytes, not its date, so a source that was merely touched is
        // not copied again.
        outputs.push_back({c.name, BuildState::hash("copy|" + readFile(c.sourcePath)), [c, path](std::string& error) {
                               AtomicFile file(path);
                               std::error_code failed;
                               fs::copy_file(c.sourcePath, file.temporaryPath(), fs::copy_options::overwrite_existing,
                                             failed);
                               // After a failed copy commit() is not called.
                               if (!failed && file.commit())
                                   return true;
                               error = c.origin + ": cannot copy to " + c.name;
                               return false;
                           }});
    }

    for (const TextEntry& t : plan.texts) {
        const std::string path = out + "/" + t.name;
        outputs.push_back({t.name, BuildState::hash("text|" + t.text), [t, path](std::string& error) {
                               AtomicFile file(path);
                               std::ofstream written(file.temporaryPath(), std::ios::binary);
                               written << t.text;
                               // Closing flushes the buffer, and a failure there shows in the
                               // stream's state. Testing before the close could miss a full disk.
                               written.close();
                               if (written && file.commit())
                                   return true;
                               error = t.origin + ": cannot write " + t.name;
                               return false;
                           }});
    }

    BuildState previous;
    previous.load(out + "/" + kStateFile);
    BuildState next;
    std::vector<JobPool::Job> jobs;
    std::vector<const Output*> pending;
    for (const Output& o : outputs) {
        // The file must exist as well, so one deleted by hand is made again although its recipe is
        // unchanged.
        if (previous.isCurrent(o.name, o.recipeHash) && fs::exists(out + "/" + o.name)) {
            next.set(o.name, o.recipeHash);
        } else {
            // jobs and pending grow together, so index i means the same output in both, and in
            // made below.
            jobs.push_back(o.make);
            pending.push_back(&o);
        }
    }
    // Only a file made from its recipe now counts as current: one whose job
    // failed may still hold what an older recipe made, and is made again.
    // (One char per job: the threads write apart, which vector<bool> would not.)
    std::vector<char> made(jobs.size(), 0);
    for (size_t i = 0; i < jobs.size(); ++i) {
        // Wraps each job so that it also notes its own success. The pointer into made stays valid
        // because that vector has its final size already.
        jobs[i] = [make = jobs[i], done = &made[i]](std::string& error) { return (*done = make(error)) != 0; };
    }
    std::error_code ignored;
    // An error here is not reported by itself.
    fs::create_directories(out, ignored);
    const std::vector<std::string> failures = JobPool::runAll(jobs, m_options.jobs);
    for (size_t i = 0; i < pending.size(); ++i) {
        if (made[i])
            next.set(pending[i]->name, pending[i]->recipeHash);
    }
    // Files a recipe named last time but not now are removed.
    for (const auto& [name, recipeHash] : previous.entries()) {
        // Compares with the names in the plan, not with the files made, so a file whose job failed
        // this time is not deleted.
        if (owners.count(name) == 0)
            fs::remove(out + "/" + name, ignored);
    }
    fs::remove_all(out + "/.work", ignored);
    const bool stringsWritten = strings.write(out + "/strings.plist");
    // Saved even after failures. Failed outputs are absent from it, so the next run tries them
    // again and keeps the rest.
    next.save(out + "/" + kStateFile);
    // The second number counts the jobs that were run, including any that failed; strings.plist is
    // in neither of the first two.
    std::cout << "packgen: " << outputs.size() << " files, " << jobs.size() << " made, " << strings.entries().size()
              << " texts\n";
    if (!failures.empty() || !stringsWritten) {
        for (const std::string& e : failures)
            std::cerr << "packgen: " << e << '\n';
        if (!stringsWritten)
            std::cerr << "packgen: cannot write strings.plist\n";
        return false;
    }
    std::ofstream stamp(out + "/" + kStampFile);
    stamp << "built\n";
    return static_cast<bool>(stamp);
}

}  // namespace packgen
