/*
 * Builds the level's board and passes the frame's ticks and touches to it, refreshing the board's
 * running and over flags each time through synced(). In return the frame reads the result and the
 * clock switch from the board.
 */
#include "games/game13/GameSence13.h"

#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"
#include "shell/SenceScene.h"

int GameSence13::id = 1;

platform::Scene* GameSence13::createScene(int id)
{
    // The constructor reads this static, so it is set before create().
    GameSence13::id = id;
    return SenceScene::holding(create());
}

GameSence13* GameSence13::create() { return platform::createWithInit<GameSence13>(); }

GameSence13::GameSence13() : GameSceneFrame(13, GameSence13::id) {}

GameSence13::~GameSence13() = default;

bool GameSence13::createPlay()
{
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    addGround("game13_gamebg.png");

    play = std::make_unique<Game13Board>(this, window);
    if (!synced().initGateInfo(levelId()))
        return false;
    // Set once the level is built; while the flag is false the board ignores ticks and touches.
    setRunning(true);
    schedule([this](float) { synced().update4Physics(); }, 0.025f, "play");
    return true;
}

Game13Board& GameSence13::synced()
{
    play->running = isRunning();
    play->over = isOver();
    return *play;
}

int GameSence13::playState() const { return play ? play->gameState : 0; }

void GameSence13::setPlayState(int state)
{
    if (play)
        play->gameState = state;
}

// Counts while there is no board yet and stops once the last piece is dropped, so time cannot run
// out during the final countdown.
bool GameSence13::clockCounts() const { return !play || play->clockRunning; }

bool GameSence13::onPlayTouchBegan(platform::Touch* touch, platform::Event*)
{
    synced().touchBegan(touch->getLocation());
    return true;
}

void GameSence13::onPlayTouchMoved(platform::Touch* touch, platform::Event*) { synced().touchMoved(touch->getLocation()); }

void GameSence13::onPlayTouchEnded(platform::Touch* touch, platform::Event*) { synced().touchEnded(touch->getLocation()); }
