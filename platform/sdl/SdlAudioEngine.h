#pragma once
// The audio engine on SDL_mixer (WAV, OGG, MP3...). The first play or preload
// starts opening the audio device on a thread of its own, and the outcome
// comes back through the Director's main-thread queue, so no frame waits for
// the device (probing drivers can take a tenth of a second). Until it is open
// the engine keeps what was asked: a track asked for then counts as playing
// and, once the device is open, plays from where it would be had it started
// when asked (a voice thus takes its own length, and one whose length passed
// meanwhile has ended); effects asked for then play when it opens.
// When the default device cannot be opened (no sound card, the device busy)
// it opens SDL's dummy driver instead and says so once on stderr, so sounds
// still take their length, in silence. When even that fails, and for files
// that are missing or undecodable, it stays silent. Pitch is ignored.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

class SdlAudioEngine : public platform::AudioEngine {
public:
    // Opens the device; true when it is open. Runs on the opening thread.
    using DeviceOpener = std::function<bool()>;
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    // Opens SDL's audio and the mixer on the default driver, else on the dummy
    // one; false (both shut again) when neither opens.
    static bool openMixerDevice();
    // Seconds of std::chrono::steady_clock.
    static double steadySeconds();

    // `openDevice` and `clock` are seams for tests; the defaults are the real ones.
    explicit SdlAudioEngine(DeviceOpener openDevice = openMixerDevice, Clock clock = steadySeconds);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // AudioEngine, as documented there; playEffect() returns 0 while the device is opening.
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() override;
    void setBackgroundMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                            float gain = 1.f) override;
    void stopAllEffects() override;

    // Whether the audio device is open: false before the first sound, while it
    // opens (until a frame has taken in the outcome) and when it failed.
    bool isDeviceOpen() const { return m_state == State::open; }
    // Waits until the opening thread has ended (its outcome posted, not yet
    // taken in). For the destructor and tests; a frame never calls it.
    void joinOpening();

private:
    enum class State { closed, opening, open, failed };
    struct PendingMusic {
        std::string path;
        bool loop = false;
        double askedAt = 0.0;
    };
    struct EffectRequest {
        std::string path;
        bool loop = false;
        float pan = 0.f;
        float gain = 1.f;
    };

    // Starts the opening thread on first use; true when the device is open now.
    bool startOpening();
    // Main thread: takes in the opening's outcome and plays what waited for it.
    void finishOpening(bool opened);
    void startMusic(const std::string& path, bool loop, double fromSeconds);
    unsigned int startEffect(const EffectRequest& asked);
    Mix_Chunk* effect(const std::string& path);

    DeviceOpener m_openDevice;
    Clock m_clock;
    State m_state = State::closed;
    std::thread m_opening;
    // Written by the opening thread, read only after joining it.
    bool m_threadOpened = false;
    // Lets a posted outcome find out whether the engine still exists.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    bool m_musicPending = false;
    PendingMusic m_pendingMusic;
    std::vector<std::string> m_pendingPreloads;
    std::vector<EffectRequest> m_pendingEffects;
    Mix_Music* m_music = nullptr;
    std::map<std::string, Mix_Chunk*> m_effects;
};

}  // namespace platform::sdl
