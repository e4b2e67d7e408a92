#pragma once
// The headless tour of the arcade games: each game's steps, run one after
// the other from its level chooser.

namespace platform {
class TourDriver;
}

// Runs every game's tour steps.
void runGamesTour(platform::TourDriver& tour);
