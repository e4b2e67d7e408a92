#pragma once
// The shape-packing game scene: the frame around the play of Game24Board,
// the background and, on level 1, the two hints.

#include <memory>

#include "games/GameSceneFrame.h"
#include "games/game24/Game24Board.h"

namespace platform {
class Scene;
}

class GameSence24 : public GameSceneFrame {
public:
    // The level being played; kept across screens.
    static int id;
    // Stores `id` and returns a new scene with the game; null when the level map does not load.
    static platform::Scene* createScene(int id);
    static GameSence24* create();
    GameSence24();
    ~GameSence24() override;

    Game24Board* board() const { return play.get(); }

    // Shows name.png at (xPercent, yPercent) % of the window, scaled by
    // `scale` times the window factors at z 3, blinking `blinks` times over
    // `duration` seconds, then removes it.
    void blinkAndRemoveSelf(const char* name, int xPercent, int yPercent, float scale, float duration, int blinks);

protected:
    bool createPlay() override;
    int playState() const override;
    void setPlayState(int state) override;
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchEnded(platform::Touch* touch, platform::Event* event) override;

private:
    // The board reads the frame's running and over flags as they are now.
    Game24Board& synced();

    std::unique_ptr<Game24Board> play;
};
