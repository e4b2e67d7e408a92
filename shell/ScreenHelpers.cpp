#include "shell/ScreenHelpers.h"

#include <cstdlib>

#include "platform/services/AudioEngine.h"
#include "shell/DateUtils.h"
#include "shell/GameUtil.h"

using platform::AudioEngine;

void beginScreen(MusicOnEntry music)
{
    std::srand(static_cast<unsigned>(DateUtils::getMillSecond()));
    if (music == MusicOnEntry::Stop) {
        stopMusic();
    }
}

void playEffect(const std::string& name)
{
    AudioEngine::getInstance()->playEffect(name, false, 1.f, 0.f, 1.f);
}

void playClick()
{
    playEffect(kClickSound);
}

void playClickIfSoundOn()
{
    if (GameUtil::isSoundOpen) {
        playClick();
    }
}

void stopMusic()
{
    AudioEngine* audio = AudioEngine::getInstance();
    if (audio->isBackgroundMusicPlaying()) {
        audio->stopBackgroundMusic();
    }
}

void playVoice(const std::string& file)
{
    if (file.empty()) {
        return;
    }
    stopMusic();
    AudioEngine::getInstance()->playBackgroundMusic(file, false);
}
