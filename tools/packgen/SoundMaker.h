#pragma once
// Makes the pack's mp3 files: effects and music loops synthesised with sox,
// voices spoken by espeak-ng, both encoded by lame (mono, 48 kbps).

#include <string>

#include "tools/packgen/PackPlan.h"

namespace packgen {

struct AudioTools {
    std::string espeak = "espeak-ng";
    std::string lame = "lame";
    std::string sox = "sox";
};

class SoundMaker {
public:
    // Intermediate files go to `workDir` (created when needed).
    SoundMaker(AudioTools tools, std::string workDir);

    // Synthesises the effect or music of `entry` into `path`; false with
    // `error` set when a tool fails.
    bool makeSound(const SoundEntry& entry, const std::string& path, std::string& error) const;
    // Speaks `entry` into `path`: Mandarin from its pinyin (see ChineseVoice)
    // or American English from its text; false with `error` set when a tool
    // fails.
    bool makeVoice(const VoiceEntry& entry, const std::string& path, std::string& error) const;

private:
    std::string scratchName(const std::string& suffix) const;
    bool encode(const std::string& wav, const std::string& path, std::string& error) const;

    AudioTools m_tools;
    std::string m_workDir;
};

}  // namespace packgen
