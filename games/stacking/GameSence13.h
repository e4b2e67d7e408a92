#pragma once
// The shape-stacking game scene: the frame around the play of Game13Board
// and the background.

#include "games/BoardSence.h"
#include "games/stacking/Game13Board.h"

class GameSence13 : public BoardSence<GameSence13, Game13Board, 13> {
protected:
    // Null scene for a level outside the table.
    bool createPlay() override;
    bool clockCounts() const override;
};
