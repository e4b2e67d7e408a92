#pragma once
// The headless tour of the arcade games: each game's steps, run one after
// the other from its level chooser, and what the games' tours share.

#include <stdexcept>
#include <string>

#include "platform/desktop/Tour.h"

// Runs every game's tour steps.
void runGamesTour(platform::TourDriver& tour);

// Stops the tour with `what` when a step did not get there.
inline void requireReached(bool reached, const std::string& what)
{
    if (!reached) {
        throw std::runtime_error("the games tour did not reach " + what);
    }
}
