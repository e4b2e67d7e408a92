/*
 * Makes the pack's sound effects with sox and its voices with espeak, each first as a scratch WAV,
 * then encodes that WAV to MP3 with lame. makeSound() and makeVoice() share the last step,
 * encode(), which uses up the WAV it is given; on an earlier failure they remove it themselves.
 * Scratch files live in the work directory under numbers from one counter shared by all SoundMaker
 * objects, and the finished file goes through AtomicFile to its real path.
 */
#include "tools/packgen/SoundMaker.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "tools/packgen/AtomicFile.h"
#include "tools/packgen/ChineseVoice.h"
#include "tools/packgen/ProcessRunner.h"

namespace packgen {

namespace {

// Atomic and shared by the whole process, so two threads or two makers using the same directory do
// not get the same scratch name.
std::atomic<unsigned> g_scratch{0};

struct Note {
    double frequency;
    double seconds;
    const char* wave;
};

// Writes seconds, frequencies and fade lengths as text for the sox command line, rounded to four
// decimals.
std::string number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

// A cheerful pentatonic tune; the music kinds repeat it to their length.
const double kTune[] = {523.25, 587.33, 659.25, 783.99, 659.25, 587.33, 523.25, 440.00,
                        392.00, 440.00, 523.25, 587.33, 659.25, 587.33, 523.25, 523.25};

// The durations of the returned notes add up to `seconds`, so the joined pieces have the length
// asked for. A kind not named here gets one plain 1400 Hz tone.
std::vector<Note> notesFor(const std::string& kind, double seconds)
{
    if (kind == "right") {
        return {
            {523.25, seconds / 3, "triangle"}, {659.25, seconds / 3, "triangle"}, {783.99, seconds / 3, "triangle"}};
    }
    if (kind == "wrong")
        return {{311.13, seconds / 2, "square"}, {233.08, seconds / 2, "square"}};
    if (kind == "chime")
        return {{1318.5, seconds / 2, "sine"}, {1046.5, seconds / 2, "sine"}};
    if (kind == "music") {
        // Notes last about a quarter of a second, stretched to fill the time: 1.1 s gives 4 notes
        // of 0.275 s, and 8 s gives 32, the 16-note tune twice. The minimum of 1 keeps a very
        // short sound from having no notes and from dividing by zero.
        const int count = std::max(1, static_cast<int>(std::lround(seconds / 0.25)));
        std::vector<Note> notes;
        for (int i = 0; i < count; ++i) {
            notes.push_back({kTune[i % (sizeof kTune / sizeof kTune[0])], seconds / count, "triangle"});
        }
        return notes;
    }
    return {{1400.0, seconds, "sine"}};
}

}  // namespace

SoundMaker::SoundMaker(AudioTools tools, std::string workDir) : m_tools(std::move(tools)), m_workDir(std::move(workDir))
{
    // A failure here is not reported at once; it shows later when a scratch file cannot be
    // written.
    std::error_code ignored;
    std::filesystem::create_directories(m_workDir, ignored);
}

std::string SoundMaker::scratchName(const std::string& suffix) const
{
    return m_workDir + "/" + std::to_string(g_scratch++) + suffix;
}

bool SoundMaker::encode(const std::string& wav, const std::string& path, std::string& error) const
{
    AtomicFile file(path);
    // lame writes to the temporary path, and commit() runs only when lame succeeded, so a failed
    // encoding is not committed to `path`. The output is mono at 48 kbit/s.
    const bool ok =
        ProcessRunner::run({m_tools.lame, "--quiet", "-m", "m", "-b", "48", wav, file.temporaryPath()}, error) &&
        file.commit();
    std::error_code ignored;
    // The WAV goes whether or not the encoding worked; callers must not use it after this.
    std::filesystem::remove(wav, ignored);
    return ok;
}

bool SoundMaker::makeSound(const SoundEntry& entry, const std::string& path, std::string& error) const
{
    // Shared by every piece, because sox joins files only when their sample rates and channel
    // counts agree.
    const std::vector<std::string> format = {"-r", "22050", "-c", "1", "-b", "16"};
    const std::string wav = scratchName(".wav");
    const double s = entry.seconds;
    auto soxSynth = [&](const std::string& out, const std::vector<std::string>& effects) {
        // "-n" means no input file: the synth effect creates the signal. The format options stand
        // before the output name, so they describe the output.
        std::vector<std::string> argv = {m_tools.sox, "-n"};
        argv.insert(argv.end(), format.begin(), format.end());
        argv.push_back(out);
        argv.insert(argv.end(), effects.begin(), effects.end());
        return ProcessRunner::run(argv, error);
    };
    bool ok = false;
    if (entry.kind == "pop") {
        // A sine sweeping from 300 to 900 Hz, with a 5 ms fade-in against a click and a fade-out
        // over the last 60 percent.
        ok = soxSynth(wav, {"synth", number(s), "sine", "300-900", "fade", "q", "0.005", number(s), number(s * 0.6),
                            "vol", "0.6"});
    } else if (entry.kind == "whoosh") {
        // Fade-in and fade-out each take half the length, so the noise swells to the middle and
        // dies away.
        ok = soxSynth(wav, {"synth", number(s), "pinknoise", "fade", "q", number(s / 2), number(s), number(s / 2),
                            "vol", "0.35"});
    } else {
        std::vector<std::string> pieces;
        ok = true;
        for (const Note& note : notesFor(entry.kind, s)) {
            const std::string piece = scratchName(".wav");
            // Listed before sox runs, so the cleanup below also reaches a piece that was only
            // partly written.
            pieces.push_back(piece);
            // The fade-out takes at most half the note, so it cannot overlap the whole of a short
            // one: a plain 0.1 s note fades over 0.05 s, a 0.25 s note over 0.06 s.
            const double fadeOut = std::min(note.seconds * 0.5, entry.kind == "chime" ? note.seconds * 0.8 : 0.06);
            // After one failure `ok` stops further sox calls, so `error` keeps the message of the
            // piece that failed.
            ok = ok && soxSynth(piece,
                                {"synth", number(note.seconds), note.wave, number(note.frequency), "fade", "q", "0.005",
                                 number(note.seconds), number(fadeOut), "vol", entry.kind == "wrong" ? "0.25" : "0.5"});
        }
        if (ok) {
            // Given several inputs and no other option, sox plays them one after another into the
            // output, so the order of `pieces` is the order of the notes.
            std::vector<std::string> argv = {m_tools.sox};
            argv.insert(argv.end(), pieces.begin(), pieces.end());
            argv.push_back(wav);
            ok = ProcessRunner::run(argv, error);
        }
        std::error_code ignored;
        for (const std::string& piece : pieces)
            std::filesystem::remove(piece, ignored);
    }
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(wav, ignored);
        return false;
    }
    return encode(wav, path, error);
}

// Chinese is spoken from the entry's pinyin, not its text, which fixes the reading of characters
// that have several. Any other language is spoken from the text with the American English voice.
bool SoundMaker::makeVoice(const VoiceEntry& entry, const std::string& path, std::string& error) const
{
    const std::string wav = scratchName(".wav");
    std::error_code ignored;
    if (entry.lang == "zh") {
        if (!ChineseVoice::speak(m_tools.espeak, entry.pinyin, wav, m_workDir, error)) {
            std::filesystem::remove(wav, ignored);
            return false;
        }
        return encode(wav, path, error);
    }
    // The text goes through a file: it is never parsed as options.
    const std::string textFile = scratchName(".txt");
    {
        // The stream lives in its own block so that it is closed, and its text flushed to disk,
        // before espeak opens the file.
        std::ofstream out(textFile, std::ios::binary);
        out << entry.text << '\n';
        if (!out) {
            error = "cannot write " + textFile;
            return false;
        }
    }
    const bool ok = ProcessRunner::run({m_tools.espeak, "-v", "en-us", "-s", "140", "-f", textFile, "-w", wav}, error);
    // The text file has served its purpose either way, so it is removed before the result is
    // looked at.
    std::filesystem::remove(textFile, ignored);
    if (!ok) {
        std::filesystem::remove(wav, ignored);
        return false;
    }
    return encode(wav, path, error);
}

}  // namespace packgen
