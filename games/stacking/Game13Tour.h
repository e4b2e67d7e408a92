#pragma once
// The shape-stacking game's tour: the chooser, level 1 stacked piece by
// piece on its base, the countdown and the result panel.

namespace platform {
class TourDriver;
}

void runGame13Tour(platform::TourDriver& tour);
