/*
 * Sets up the background and a Game13Board, drives the board's physics on a timer and lets the
 * board pause the level clock.
 */
#include "games/stacking/GameSence13.h"

#include "platform/director/Director.h"
#include "platform/scene/Sprite.h"

bool GameSence13::createPlay()
{
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    addGround("game13_gamebg.png");

    play = std::make_unique<Game13Board>(this, window);
    // A level without a row ends the set-up before the physics timer is scheduled.
    if (!synced().initGateInfo(levelId()))
        return false;
    setRunning(true);
    schedule([this](float) { synced().update4Physics(); }, 0.025f, "play");
    return true;
}

bool GameSence13::clockCounts() const
{
    // Before the board exists the clock counts.
    return !play || play->clockRunning;
}
