#pragma once
// An audio engine for tests: plays nothing and logs every command in order.
// A track plays until stopped, unless given a length with setTrackLength():
// a track played once then stops after that much Director game time.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AudioEngine.h"

namespace platform {

struct AudioCall {
    // "playBackgroundMusic", "stopBackgroundMusic", "setBackgroundMusicVolume",
    // "preloadEffect", "playEffect" or "stopAllEffects".
    std::string kind;
    std::string path;
    bool loop = false;
    float pitch = 1.f;
    float pan = 0.f;
    float gain = 1.f;
    // The music volume after the call.
    float volume = 1.f;
    // Whether FileUtils finds `path` (false when there is no path or no FileUtils).
    bool found = false;
};

class RecordingAudioEngine : public AudioEngine {
public:
    // AudioEngine, as documented there, each command also logged.
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() override;
    void setBackgroundMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                            float gain = 1.f) override;
    void stopAllEffects() override;

    // Makes `path` last `seconds` of game time when played once.
    void setTrackLength(const std::string& path, double seconds);
    // Every command so far, oldest first.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    // How many commands of `kind` (and of `path`, when given) were logged.
    std::size_t count(const std::string& kind, const std::string& path = "") const;
    // The track last started on the music channel (empty when none).
    const std::string& currentMusic() const { return m_music; }
    // Forgets the log (the music state stays).
    void clearCalls() { m_calls.clear(); }

private:
    AudioCall& log(const std::string& kind, const std::string& path);

    std::vector<AudioCall> m_calls;
    std::map<std::string, double> m_trackLengths;
    std::string m_music;
    bool m_musicLoops = false;
    bool m_musicOn = false;
    std::int64_t m_musicStartMicros = 0;
    unsigned int m_nextEffectId = 1;
};

}  // namespace platform
