#pragma once
// The shape-stacking game scene: the frame around the play of Game13Board
// and the background.

#include <memory>

#include "games/GameSceneFrame.h"
#include "games/game13/Game13Board.h"

namespace platform {
class Scene;
}

class GameSence13 : public GameSceneFrame {
public:
    // The level being played; kept across screens.
    static int id;
    // Stores `id` and returns a new scene with the game; null for a level outside the table.
    static platform::Scene* createScene(int id);
    static GameSence13* create();
    GameSence13();
    ~GameSence13() override;

    Game13Board* board() const { return play.get(); }

protected:
    bool createPlay() override;
    int playState() const override;
    void setPlayState(int state) override;
    bool clockCounts() const override;
    bool onPlayTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onPlayTouchEnded(platform::Touch* touch, platform::Event* event) override;

private:
    // The board reads the frame's running and over flags as they are now.
    Game13Board& synced();

    std::unique_ptr<Game13Board> play;
};
