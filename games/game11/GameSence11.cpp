/*
 * Starts a level by loading its map into a board, then drives that board from a 25 ms tick and
 * from touches. Before each of these, synced() copies the frame's running and over flags into the
 * board, so the board acts on the frame's current state. The result travels the other way:
 * playState() and setPlayState() pass straight through to the hero's gameState.
 */
#include "games/game11/GameSence11.h"

#include <cstdio>

#include "games/game11/Game11Hero.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/tilemap/TileMap.h"
#include "shell/SenceScene.h"

int GameSence11::id = 1;

platform::Scene* GameSence11::createScene(int id)
{
    // Must be stored before create(), because the constructor reads the static to tell the frame
    // its level.
    GameSence11::id = id;
    return SenceScene::holding(create());
}

GameSence11* GameSence11::create() { return platform::createWithInit<GameSence11>(); }

GameSence11::GameSence11() : GameSceneFrame(11, GameSence11::id) {}

GameSence11::~GameSence11() = default;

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
    // The HUD is placed after the tick, because the tick can change the view offset it has to
    // follow.
    synced().update4Physics();
    keepHudInView();
}

Game11Board& GameSence11::synced()
{
    play->running = isRunning();
    play->over = isOver();
    return *play;
}

int GameSence11::playState() const { return play && play->hero() ? play->hero()->gameState : 0; }

void GameSence11::setPlayState(int state)
{
    if (play && play->hero())
        play->hero()->gameState = state;
}

platform::Vec2 GameSence11::viewOffset() const { return platform::Vec2(0.f, play ? play->viewOffset() : 0.f); }

bool GameSence11::onPlayTouchBegan(platform::Touch* touch, platform::Event*)
{
    synced().touchBegan(touch->getLocation());
    return true;
}

void GameSence11::onPlayTouchEnded(platform::Touch* touch, platform::Event*) { synced().touchEnded(touch->getLocation()); }
