/*
 * Plays one music track and a set of overlapping effects through SDL_mixer. Playing and preloading
 * first call openDevice(), which tries openMixer() on the default driver and then on the dummy
 * one, and records the outcome in m_open or m_failed so that it is settled once. Effects stay
 * loaded by path until destruction, while music is loaded anew for each play.
 */
#include "platform/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <string>

#include "platform/services/FileUtils.h"

namespace platform::sdl {

namespace {

std::string resolve(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    return files ? files->fullPathForFilename(path) : path;
}

int mixerVolume(float volume)
{
    // Adding 0.5 rounds to the nearest step for volumes that are not negative: with a maximum of
    // 128, 0.7 gives 89.6 and becomes 90.
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudioEngine::~SdlAudioEngine()
{
    if (!m_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Music and chunks are freed while the mixer is still open; a null m_music is accepted here.
    Mix_FreeMusic(m_music);
    for (auto& entry : m_effects) {
        Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::openDevice()
{
    if (m_open || m_failed) {
        return m_open;
    }
    // Opened on first use so that programs which never make a sound never touch the device.
    if (openMixer()) {
        m_open = true;
        return true;
    }
    // Without a device (none, or busy) voices would count as ended at once and
    // every step paced by them would run on the next tick; the dummy driver
    // plays them in silence for their real length instead.
    const std::string reason = SDL_GetError();
    // Override priority is needed to win over a driver named in the environment. The hint is reset
    // after the attempt so it does not steer later audio starts.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    m_open = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    m_failed = !m_open;
    if (m_open) {
        std::fprintf(stderr, "audio: no sound device (%s); sound is silent\n", reason.c_str());
    }
    return m_open;
}

bool SdlAudioEngine::openMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Limits effects to 16 at once; with all channels busy, playEffect() returns 0.
    Mix_AllocateChannels(16);
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    return true;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (!openDevice()) {
        return;
    }
    // The old track goes before the new one is looked up, so a missing file leaves silence.
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
    std::string full = resolve(path);
    if (full.empty()) {
        return;
    }
    m_music = Mix_LoadMUS(full.c_str());
    if (m_music) {
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
        Mix_PlayMusic(m_music, loop ? -1 : 0);
    }
}

void SdlAudioEngine::stopBackgroundMusic()
{
    if (m_open) {
        Mix_HaltMusic();
    }
}

bool SdlAudioEngine::isBackgroundMusicPlaying()
{
    return m_open && Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume)
{
    AudioEngine::setBackgroundMusicVolume(volume);
    if (m_open) {
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
    }
}

Mix_Chunk* SdlAudioEngine::effect(const std::string& path)
{
    auto cached = m_effects.find(path);
    if (cached != m_effects.end()) {
        return cached->second;
    }
    std::string full = resolve(path);
    Mix_Chunk* chunk = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
    // Failures are not cached: the file may appear later (a pack being written).
    if (chunk) {
        m_effects[path] = chunk;
    }
    return chunk;
}

void SdlAudioEngine::preloadEffect(const std::string& path)
{
    if (openDevice()) {
        effect(path);
    }
}

unsigned int SdlAudioEngine::playEffect(const std::string& path, bool loop, float, float pan, float gain)
{
    if (!openDevice()) {
        return 0;
    }
    Mix_Chunk* chunk = effect(path);
    if (!chunk) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        return 0;
    }
    Mix_Volume(channel, mixerVolume(clampVolume(gain)));
    // Turns pan from -1..1 into a right share of 0..2, with the left side getting the rest. A pan
    // of 0.5 gives 1.5, hence 64 on the left and 191 on the right.
    float right = pan < -1.f ? 0.f : (pan > 1.f ? 2.f : pan + 1.f);
    Mix_SetPanning(channel, static_cast<Uint8>(254.f * (2.f - right) / 2.f + 0.5f),
                   static_cast<Uint8>(254.f * right / 2.f + 0.5f));
    // Channels count from 0, so adding one keeps 0 free to mean that nothing was played.
    return static_cast<unsigned int>(channel) + 1;
}

void SdlAudioEngine::stopAllEffects()
{
    if (m_open) {
        Mix_HaltChannel(-1);
    }
}

}  // namespace platform::sdl
