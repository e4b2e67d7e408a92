#pragma once
// The scene of a physics game whose play is a board: the frame around it,
// the board the scene owns, the play state where the board keeps it, and the
// touches handed on to the board, which first reads the frame's running and
// over flags as they are now. `Sence` is the game's scene class and `Game`
// its number.

#include <memory>

#include "games/GameSceneFrame.h"
#include "games/PlayState.h"
#include "platform/input/Touch.h"
#include "shell/SenceScene.h"

namespace platform {
class Scene;
}

template <class Sence, class Board, int Game>
class BoardSence : public GameSceneFrame {
public:
    // The level being played; kept across screens.
    static inline int id = 1;

    // Stores `level` in `id` and returns a new scene with the game; null when
    // the level does not load.
    static platform::Scene* createScene(int level)
    {
        id = level;
        return SenceScene::holding(create());
    }
    static Sence* create() { return platform::createWithInit<Sence>(); }

    Board* board() const { return play.get(); }

protected:
    BoardSence() : GameSceneFrame(Game, id) {}

    PlayState playState() const override
    {
        const PlayState* state = stateSlot();
        return state ? *state : PlayState::kPlaying;
    }
    void setPlayState(PlayState state) override
    {
        if (PlayState* slot = stateSlot())
            *slot = state;
    }
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event*) override
    {
        synced().touchBegan(touch->getLocation());
        return true;
    }
    void onPlayTouchMoved(platform::Touch* touch, platform::Event*) override
    {
        if constexpr (requires(Board & board) { board.touchMoved(platform::Vec2()); })
            synced().touchMoved(touch->getLocation());
    }
    void onPlayTouchEnded(platform::Touch* touch, platform::Event*) override
    {
        synced().touchEnded(touch->getLocation());
    }

    // The board, after it took the frame's running and over flags.
    Board& synced()
    {
        play->running = isRunning();
        play->over = isOver();
        return *play;
    }

    std::unique_ptr<Board> play;

private:
    // The board's state, or its hero's (maze escape); null before either exists.
    PlayState* stateSlot() const
    {
        if (!play)
            return nullptr;
        if constexpr (requires(Board & board) { board.gameState; })
            return &play->gameState;
        else
            return play->hero() ? &play->hero()->gameState : nullptr;
    }
};
