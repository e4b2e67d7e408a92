#pragma once
// The maze-escape game scene: the frame around the play of Game11Board; the
// layer scrolls with the hero and the HUD stays in view.

#include "games/BoardSence.h"
#include "games/mazeescape/Game11Board.h"
#include "games/mazeescape/Game11Hero.h"

class GameSence11 : public BoardSence<GameSence11, Game11Board, 11> {
protected:
    // Null scene when the level map does not load or lacks its hero, exit or a layer.
    bool createPlay() override;
    platform::Vec2 viewOffset() const override;

private:
    void update4Physics();
};
