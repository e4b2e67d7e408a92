#pragma once
// The shape-packing game scene: the frame around the play of Game24Board,
// the background and, on level 1, the two hints.

#include "games/BoardSence.h"
#include "games/packing/Game24Board.h"

class GameSence24 : public BoardSence<GameSence24, Game24Board, 24> {
public:
    // Shows name.png at (xPercent, yPercent) % of the window, scaled by
    // `scale` times the window factors at z 3, blinking `blinks` times over
    // `duration` seconds, then removes it.
    void blinkAndRemoveSelf(const char* name, int xPercent, int yPercent, float scale, float duration, int blinks);

protected:
    // Null scene when the level map does not load.
    bool createPlay() override;
};
