#pragma once
// Music and sound effects. One music channel: a new track stops the one
// playing and starts from the beginning. Names are resolved through FileUtils.
// A missing or undecodable file plays nothing and reports nothing. This base
// class is the silent engine used when no real one is installed.

#include <string>

namespace platform {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // The installed engine; before any is installed, a silent one.
    static AudioEngine* getInstance();
    // Installs `engine` (not owned); null goes back to the silent engine.
    static void setInstance(AudioEngine* engine);

    // Starts `path` on the music channel from its beginning, looped or once.
    virtual void playBackgroundMusic(const std::string& path, bool loop)
    {
        (void)path;
        (void)loop;
    }
    // Stops the music channel (nothing when it is silent).
    virtual void stopBackgroundMusic() {}
    // True while a track plays: false after stop, and once a track played once has ended.
    virtual bool isBackgroundMusicPlaying() { return false; }
    // Music volume 0..1 (clamped), kept for later tracks.
    virtual void setBackgroundMusicVolume(float volume) { m_musicVolume = clampVolume(volume); }
    virtual float getBackgroundMusicVolume() const { return m_musicVolume; }

    // Loads an effect ahead of its first play.
    virtual void preloadEffect(const std::string& path) { (void)path; }
    // Plays an effect; returns its id, 0 when nothing plays.
    virtual unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                                    float gain = 1.f)
    {
        (void)path;
        (void)loop;
        (void)pitch;
        (void)pan;
        (void)gain;
        return 0;
    }
    // Stops every effect that plays.
    virtual void stopAllEffects() {}

protected:
    static float clampVolume(float volume) { return volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume); }

    float m_musicVolume = 1.f;
};

}  // namespace platform
