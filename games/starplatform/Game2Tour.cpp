#include "games/starplatform/Game2Tour.h"

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/starplatform/GameSence2.h"
#include "platform/director/Director.h"

void runGame2Tour(platform::TourDriver& tour)
{
    platform::Director::getInstance()->replaceScene(Game2GateSence::createScene(1, true));
    tour.step(0.1);
    requireReached(runningLayer<Game2GateSence>(tour) != nullptr, "the star platform chooser");
    tour.screenshot("star-platform-chooser");

    tour.tap(20, 80);
    tour.step(1.2);
    GameSence2* game = runningLayer<GameSence2>(tour);
    requireReached(game && game->levelId() == 1, "the star platform level 1");
    tour.step(0.5);
    tour.screenshot("star-platform-level1");

    for (int press = 0; press < 3; ++press) {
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
    tour.step(2.2);
    requireReached(game->isOver() && game->isWon(), "the win panel of level 1");
    tour.screenshot("star-platform-level1-won");
}
