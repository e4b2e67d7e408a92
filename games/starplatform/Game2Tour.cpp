/*
 * Plays level 1 by pushing the hero right and letting the physics carry it. The waits poll the
 * game's state in small steps with an upper limit, so a hero that gets stuck fails a check instead
 * of hanging the tour.
 */
#include "games/starplatform/Game2Tour.h"

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/starplatform/GameSence2.h"

void runGame2Tour(platform::TourDriver& tour)
{
    GameSence2* game = openFirstLevel<Game2GateSence, GameSence2>(tour, "star platform", "star-platform", 20, 80);
    tour.step(0.5);
    tour.screenshot("star-platform-level1");

    for (int press = 0; press < 3; ++press) {
        // The place of the right button in addScreenElements.
        tour.tap(38, 4);
    }
    for (double t = 0; t < 10 && game->starCount() == 0; t += 0.05) {
        tour.step(0.05);
    }
    requireReached(game->starCount() == 1, "the first star");
    tour.step(0.2);
    tour.screenshot("star-platform-level1-star-eaten");

    for (double t = 0; t < 30 && !game->homeReached; t += 0.05) {
        tour.step(0.05);
    }
    requireReached(game->homeReached, "the home of level 1");
    tour.step(0.5);
    tour.screenshot("star-platform-level1-going-home");
    // With the 0.5 s before, this covers the 1 s flight and the 0.6 s puff that come before the
    // win state.
    tour.step(2.2);
    requireReached(game->isOver() && game->isWon(), "the win panel of level 1");
    tour.screenshot("star-platform-level1-won");
}
