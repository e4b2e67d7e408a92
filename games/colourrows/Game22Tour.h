#pragma once
// The colour-rows game's tour: the chooser, level 1's tip, the first row and
// a right shot that clears it.

namespace platform {
class TourDriver;
}

void runGame22Tour(platform::TourDriver& tour);
