#include "games/mazeescape/GameSence11.h"

#include <cstdio>

#include "platform/director/Director.h"
#include "platform/tilemap/TileMap.h"

bool GameSence11::createPlay()
{
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    // The field's own ground ends at its top row; above it, where the view
    // leaves room for the HUD, this ground shows.
    platform::Sprite* ground = addGround("game11_gamebg.png");
    play = std::make_unique<Game11Board>(this, window);
    play->keepOnScreen(ground);
    play->setTopRoom(window.height - hudBottom());
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game11_gate", levelId(), ".tmx");
    if (!play->load(platform::TileMap::create(nameBuffer())))
        return false;
    setRunning(true);
    schedule([this](float) { update4Physics(); }, 0.025f, "play");
    return true;
}

void GameSence11::update4Physics()
{
    synced().update4Physics();
    keepHudInView();
}

platform::Vec2 GameSence11::viewOffset() const
{
    return platform::Vec2(0.f, play ? play->viewOffset() : 0.f);
}
