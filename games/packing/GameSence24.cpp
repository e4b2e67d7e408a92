/*
 * Sets up a packing level: background, hints on level 1, the board with its map, the first shape
 * and the physics timer. If the map does not load, createPlay() returns false before running is
 * set or the timer exists.
 */
#include "games/packing/GameSence24.h"

#include <cstdio>
#include <string>

#include "platform/action/Actions.h"
#include "platform/director/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "shell/SenceEffects.h"

bool GameSence24::createPlay()
{
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    addGround("game24_gamebg.png");
    if (levelId() == 1) {
        blinkAndRemoveSelf("game24_msg_info_1", 46, 40, 0.4f, 6.f, 10);
        blinkAndRemoveSelf("game24_msg_info_2", 20, 56, 0.4f, 6.f, 10);
    }

    play = std::make_unique<Game24Board>(this, window);
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game24_gate", levelId(), ".tmx");
    if (!play->load(platform::TileMap::create(nameBuffer())))
        return false;
    // Has to come before the timer and any touch, since the board ignores both while running is
    // false.
    setRunning(true);
    synced().showNext();
    // The interval equals the fixed 0.025 s that Game24Board::update4Physics() steps, so the world
    // keeps pace with real time at 40 ticks a second.
    schedule([this](float) { synced().update4Physics(); }, 0.025f, "play");
    return true;
}

void GameSence24::blinkAndRemoveSelf(const char* name, int xPercent, int yPercent, float scale, float duration,
                                     int blinks)
{
    platform::Sprite* hint = platform::Sprite::create(std::string(name) + ".png");
    SenceEffects::placeAt(hint, float(xPercent), float(yPercent));
    SenceEffects::scaleBy(hint, scale, scale);
    addChild(hint, 3);
    // The hint removes itself once the blinking ends; 10 blinks in 6 seconds take 0.6 s each.
    hint->runAction(platform::Sequence::create(platform::Blink::create(duration, unsigned(blinks)),
                                               platform::RemoveSelf::create()));
}
