#pragma once
// The audio engine on SDL_mixer (WAV, OGG, MP3...). The audio device opens on
// the first play or preload; when the default device cannot be opened (no
// sound card, the device busy) it opens SDL's dummy driver instead and says
// so once on stderr, so sounds still take their length, in silence. When even
// that fails, and for files that are missing or undecodable, it stays silent.
// Pitch is not supported and is ignored.

#include <map>
#include <string>

#include "platform/services/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

class SdlAudioEngine : public platform::AudioEngine {
public:
    SdlAudioEngine() = default;
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // AudioEngine, as documented there.
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() override;
    void setBackgroundMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.f,
                            float pan = 0.f, float gain = 1.f) override;
    void stopAllEffects() override;

    // Whether the audio device is open (false before the first sound and when it failed).
    bool isDeviceOpen() const { return m_open; }

private:
    bool openDevice();
    // Starts SDL's audio and the mixer on the current driver; false (both shut again) when either fails.
    bool openMixer();
    Mix_Chunk* effect(const std::string& path);

    bool m_open = false;
    bool m_failed = false;
    Mix_Music* m_music = nullptr;
    std::map<std::string, Mix_Chunk*> m_effects;
};

}  // namespace platform::sdl
