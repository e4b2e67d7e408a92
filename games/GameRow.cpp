/*
 * Sends a named effect to the audio engine, consulting the sound switch for commandMaze rows only.
 */
#include "games/GameRow.h"

#include "platform/services/AudioEngine.h"
#include "shell/GameUtil.h"

void GameRow::playEffect(const char* name) const
{
    if (!commandMaze || GameUtil::isSoundOpen) {
        platform::AudioEngine::getInstance()->playEffect(name, false, 1.f, 0.f, 1.f);
    }
}
