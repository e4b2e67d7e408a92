/*
 * Plays level 1 through simulated touches, from the chooser to the win. Each piece is picked up at
 * the spawn point, drawn down in small moves, left to settle and let go, and the waits between are
 * long enough for the blink, the joint and the countdown to finish.
 */
#include "games/stacking/Game13Tour.h"

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/stacking/GameSence13.h"
#include "platform/director/Director.h"

void runGame13Tour(platform::TourDriver& tour)
{
    platform::Director::getInstance()->replaceScene(Game13GateSence::createScene(1, true));
    tour.step(0.1);
    requireReached(platform::runningLayer<Game13GateSence>(tour) != nullptr, "the shape-stacking chooser");
    tour.screenshot("stacking-chooser");

    tour.tap(25, 75);
    tour.step(1.2);
    GameSence13* game = platform::runningLayer<GameSence13>(tour);
    requireReached(game && game->levelId() == 1, "the shape-stacking level 1");
    tour.screenshot("stacking-level1");

    // The finger sits 110 design units above each piece's resting place: two
    // big boxes, then two small ones, straight up the middle of the base.
    const float fingerY[4] = {225.5f / 8.f, 315.5f / 8.f, 383.f / 8.f, 428.f / 8.f};
    for (int piece = 0; piece < 4; ++piece) {
        // Outlasts the 0.3 s blink of a new piece, which cannot be grabbed while it is invisible.
        tour.step(0.5);
        tour.touchDown(0, 50, 72);
        tour.step(0.05);
        for (int k = 1; k <= 10; ++k) {
            // Ten even moves: for the first piece the fifth is at 72 + (28.19 - 72) x 0.5 = 50.09
            // %.
            tour.touchMove(0, 50, 72 + (fingerY[piece] - 72) * k / 10.f);
            tour.step(0.05);
        }
        // Gives the spring joint time to bring the piece to rest at its target before it is let
        // go.
        tour.step(1.0);
        if (piece == 1)
            tour.screenshot("stacking-level1-dragging");
        tour.touchUp(0, 50, fingerY[piece]);
        tour.step(1.0);
    }
    tour.screenshot("stacking-level1-countdown");
    // The win only comes when the countdown after the last release has run out.
    tour.step(6.0);
    requireReached(game->isOver() && game->isWon(), "the win on shape-stacking level 1");
    tour.screenshot("stacking-result-panel");
}
