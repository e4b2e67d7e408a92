#include "platform/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/director/Director.h"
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

// Starts SDL's audio and the mixer on the current driver; false (both shut again) when either fails.
bool openMixer()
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
    Mix_AllocateChannels(16);
    return true;
}

}  // namespace

bool SdlAudioEngine::openMixerDevice()
{
    if (openMixer()) {
        return true;
    }
    // Without a device (none, or busy) voices would count as ended at once and
    // every step paced by them would run on the next tick; the dummy driver
    // plays them in silence for their real length instead.
    const std::string reason = SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        std::fprintf(stderr, "audio: no sound device (%s); sound is silent\n", reason.c_str());
    }
    return opened;
}

double SdlAudioEngine::steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SdlAudioEngine::SdlAudioEngine(DeviceOpener openDevice, Clock clock)
    : m_openDevice(std::move(openDevice)), m_clock(std::move(clock))
{
}

SdlAudioEngine::~SdlAudioEngine()
{
    joinOpening();
    // An outcome still waiting in the queue finds the engine gone and is
    // dropped; the device it opened is closed here all the same.
    const bool open = m_state == State::open || (m_state == State::opening && m_threadOpened);
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    for (auto& entry : m_effects) {
        Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::joinOpening()
{
    if (m_opening.joinable()) {
        m_opening.join();
    }
}

bool SdlAudioEngine::startOpening()
{
    if (m_state == State::closed) {
        // Opened on first use so that programs which never make a sound never touch the device.
        m_state = State::opening;
        std::weak_ptr<int> alive = m_lifetime;
        m_opening = std::thread([this, alive] {
            const bool opened = m_openDevice();
            m_threadOpened = opened;
            // SDL keeps per-thread state (its error text) that only this frees
            // on a thread SDL did not start.
            SDL_TLSCleanup();
            Director::getInstance()->postToMainThread([this, alive, opened] {
                if (alive.lock()) {
                    finishOpening(opened);
                }
            });
        });
    }
    return m_state == State::open;
}

void SdlAudioEngine::finishOpening(bool opened)
{
    // The thread is at its end; it is joined at destruction, so no frame waits here.
    m_state = opened ? State::open : State::failed;
    const std::vector<std::string> preloads = std::exchange(m_pendingPreloads, {});
    const std::vector<EffectRequest> effects = std::exchange(m_pendingEffects, {});
    const bool musicPending = std::exchange(m_musicPending, false);
    if (!opened) {
        return;
    }
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    for (const std::string& path : preloads) {
        effect(path);
    }
    if (musicPending) {
        startMusic(m_pendingMusic.path, m_pendingMusic.loop, m_clock() - m_pendingMusic.askedAt);
    }
    for (const EffectRequest& pending : effects) {
        startEffect(pending);
    }
}

void SdlAudioEngine::startMusic(const std::string& path, bool loop, double fromSeconds)
{
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
    std::string full = resolve(path);
    if (full.empty()) {
        return;
    }
    m_music = Mix_LoadMUS(full.c_str());
    if (!m_music) {
        return;
    }
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    const double length = Mix_MusicDuration(m_music);
    if (fromSeconds > 0.0 && length > 0.0) {
        if (!loop && fromSeconds >= length) {
            return;  // it ended while the device was opening
        }
        fromSeconds = std::fmod(fromSeconds, length);
    }
    // A format that cannot seek starts from its beginning instead.
    if (fromSeconds <= 0.0 || Mix_FadeInMusicPos(m_music, loop ? -1 : 0, 0, fromSeconds) != 0) {
        Mix_PlayMusic(m_music, loop ? -1 : 0);
    }
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (startOpening()) {
        startMusic(path, loop, 0.0);
        return;
    }
    if (m_state == State::opening) {
        // A missing file will play nothing, so it does not count as playing either.
        m_musicPending = !resolve(path).empty();
        m_pendingMusic = PendingMusic{path, loop, m_clock()};
    }
}

void SdlAudioEngine::stopBackgroundMusic()
{
    m_musicPending = false;
    if (isDeviceOpen()) {
        Mix_HaltMusic();
    }
}

bool SdlAudioEngine::isBackgroundMusicPlaying()
{
    if (m_state == State::opening) {
        return m_musicPending;
    }
    return isDeviceOpen() && Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume)
{
    AudioEngine::setBackgroundMusicVolume(volume);
    if (isDeviceOpen()) {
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
    if (startOpening()) {
        effect(path);
    } else if (m_state == State::opening) {
        m_pendingPreloads.push_back(path);
    }
}

unsigned int SdlAudioEngine::playEffect(const std::string& path, bool loop, float, float pan, float gain)
{
    const EffectRequest asked{path, loop, pan, gain};
    if (startOpening()) {
        return startEffect(asked);
    }
    if (m_state == State::opening && !resolve(path).empty()) {
        m_pendingEffects.push_back(asked);
    }
    return 0;
}

unsigned int SdlAudioEngine::startEffect(const EffectRequest& asked)
{
    Mix_Chunk* chunk = effect(asked.path);
    if (!chunk) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, asked.loop ? -1 : 0);
    if (channel < 0) {
        return 0;
    }
    Mix_Volume(channel, mixerVolume(clampVolume(asked.gain)));
    float right = asked.pan < -1.f ? 0.f : (asked.pan > 1.f ? 2.f : asked.pan + 1.f);
    Mix_SetPanning(channel, static_cast<Uint8>(254.f * (2.f - right) / 2.f + 0.5f),
                   static_cast<Uint8>(254.f * right / 2.f + 0.5f));
    return static_cast<unsigned int>(channel) + 1;
}

void SdlAudioEngine::stopAllEffects()
{
    m_pendingEffects.clear();
    if (isDeviceOpen()) {
        Mix_HaltChannel(-1);
    }
}

}  // namespace platform::sdl
