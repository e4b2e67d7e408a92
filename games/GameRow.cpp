/*
 * Mutes effects by the sound switch for the command maze only.
 */
#include "games/GameRow.h"

#include "shell/GameUtil.h"
#include "shell/ScreenHelpers.h"

void GameRow::playEffect(const char* name) const
{
    if (!commandMaze || GameUtil::isSoundOpen) {
        ::playEffect(name);
    }
}
