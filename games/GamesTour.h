#pragma once
// The headless tour of the arcade games: each game's steps, run one after
// the other from its level chooser, and what the games' tours share.

#include <stdexcept>
#include <string>

#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"

// Runs every game's tour steps, in the games list's order.
void runGamesTour(platform::TourDriver& tour);

// Stops the tour with `what` when a step did not get there.
inline void requireReached(bool reached, const std::string& what)
{
    if (!reached) {
        throw std::runtime_error("the games tour did not reach " + what);
    }
}

// Opens game `Chooser`'s first page, shoots "<shot>-chooser", taps the first
// level's icon at (x %, y %) and returns the game layer, stopping the tour
// when either screen does not open.
template <class Chooser, class Game>
Game* openFirstLevel(platform::TourDriver& tour, const std::string& name, const std::string& shot, float x, float y)
{
    platform::Director::getInstance()->replaceScene(Chooser::createScene(1, true));
    tour.step(0.1);
    requireReached(platform::runningLayer<Chooser>(tour) != nullptr, "the " + name + " chooser");
    tour.screenshot(shot + "-chooser");

    tour.tap(x, y);
    tour.step(1.2);
    Game* game = platform::runningLayer<Game>(tour);
    requireReached(game && game->levelId() == 1, "the " + name + " level 1");
    return game;
}
