#pragma once
// The maze-escape game scene: the frame around the play of Game11Board; the
// layer scrolls with the hero and the HUD stays in view.

#include <memory>

#include "games/GameSceneFrame.h"
#include "games/game11/Game11Board.h"

namespace platform {
class Scene;
}

class GameSence11 : public GameSceneFrame {
public:
    // The level being played; kept across screens.
    static int id;
    // Stores `id` and returns a new scene with the game; null when the level
    // map does not load or lacks its hero, exit or a layer.
    static platform::Scene* createScene(int id);
    static GameSence11* create();
    GameSence11();
    ~GameSence11() override;

    Game11Board* board() const { return play.get(); }

protected:
    bool createPlay() override;
    int playState() const override;
    void setPlayState(int state) override;
    platform::Vec2 viewOffset() const override;
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchEnded(platform::Touch* touch, platform::Event* event) override;

private:
    // The board reads the frame's running and over flags as they are now.
    Game11Board& synced();
    void update4Physics();

    std::unique_ptr<Game11Board> play;
};
