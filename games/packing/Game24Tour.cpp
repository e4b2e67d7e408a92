/*
 * Plays packing level 1 with scripted touches: it drags two shapes from the spawn point to
 * neighbouring places, lets each one settle, then waits out the countdown and checks the win.
 */
#include "games/packing/Game24Tour.h"

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/packing/GameSence24.h"

void runGame24Tour(platform::TourDriver& tour)
{
    GameSence24* game = openFirstLevel<Game24GateSence, GameSence24>(tour, "shape-packing", "packing", 25, 70);
    tour.step(1.0);
    tour.screenshot("packing-level1");

    // Both two-by-two boxes onto the base, side by side, let go a little above it.
    const float columnsX[2] = {80.f / 4.8f, 160.f / 4.8f};
    for (int shape = 0; shape < 2; ++shape) {
        // This is Game24Board::spawnPoint() in percent: 0.9 of the width and 360 of 800 in height,
        // or 45.
        tour.touchDown(0, 90, 45);
        tour.step(0.05);
        for (int k = 1; k <= 12; ++k) {
            // The finger stops at 4 percent, 32 of 800 pixels; the board's lift of 128 makes the
            // drag target 160.
            tour.touchMove(0, 90 + (columnsX[shape] - 90) * k / 12.f, 45 + (4 - 45) * k / 12.f);
            tour.step(0.05);
        }
        tour.step(0.8);
        if (shape == 0)
            tour.screenshot("packing-level1-dragging");
        tour.touchUp(0, columnsX[shape], 4);
        tour.step(1.5);
    }
    tour.screenshot("packing-level1-countdown");
    tour.step(5.0);
    requireReached(game->isOver() && game->isWon(), "the win on shape-packing level 1");
    tour.screenshot("packing-result-panel");
}
