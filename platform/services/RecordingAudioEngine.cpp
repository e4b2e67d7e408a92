/*
 * Turns each audio command into an entry appended to one list, and keeps just enough music state
 * to answer whether a track would still be playing. Commands go through log(), which fills the
 * common fields; the caller then adds its own. Time comes from the Director's game clock, so a
 * track ends only as game time advances.
 */
#include "platform/services/RecordingAudioEngine.h"

#include <cmath>

#include "platform/director/Director.h"
#include "platform/services/FileUtils.h"

namespace platform {

AudioCall& RecordingAudioEngine::log(const std::string& kind, const std::string& path)
{
    AudioCall call;
    call.kind = kind;
    call.path = path;
    call.volume = m_musicVolume;
    FileUtils* files = FileUtils::getInstance();
    call.found = files && !path.empty() && files->isFileExist(path);
    // The returned reference points into the vector, so callers must finish filling the entry
    // before the next log() call, which may move the storage.
    m_calls.push_back(call);
    return m_calls.back();
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    log("playBackgroundMusic", path).loop = loop;
    m_music = path;
    m_musicLoops = loop;
    m_musicOn = true;
    m_musicStartMicros = Director::getInstance()->getGameTimeMicros();
}

void RecordingAudioEngine::stopBackgroundMusic()
{
    log("stopBackgroundMusic", "");
    m_musicOn = false;
}

// A track's end is noticed here, when asked, not by a timer. With a length of 2.5 s and a start at
// 1000000 µs, the answer turns false from 3500000 µs on, and stays so until the next play.
bool RecordingAudioEngine::isBackgroundMusicPlaying()
{
    if (!m_musicOn || m_musicLoops) {
        return m_musicOn;
    }
    auto length = m_trackLengths.find(m_music);
    if (length == m_trackLengths.end()) {
        return true;
    }
    std::int64_t playedMicros = Director::getInstance()->getGameTimeMicros() - m_musicStartMicros;
    if (playedMicros >= std::llround(length->second * 1e6)) {
        m_musicOn = false;
    }
    return m_musicOn;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume)
{
    // Runs before log(), which copies m_musicVolume into the entry as the volume after the call.
    AudioEngine::setBackgroundMusicVolume(volume);
    log("setBackgroundMusicVolume", "");
}

void RecordingAudioEngine::preloadEffect(const std::string& path)
{
    log("preloadEffect", path);
}

unsigned int RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    AudioCall& call = log("playEffect", path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    return m_nextEffectId++;
}

void RecordingAudioEngine::stopAllEffects()
{
    log("stopAllEffects", "");
}

void RecordingAudioEngine::setTrackLength(const std::string& path, double seconds)
{
    m_trackLengths[path] = seconds;
}

std::size_t RecordingAudioEngine::count(const std::string& kind, const std::string& path) const
{
    std::size_t n = 0;
    for (const AudioCall& call : m_calls) {
        if (call.kind == kind && (path.empty() || call.path == path)) {
            ++n;
        }
    }
    return n;
}

}  // namespace platform
