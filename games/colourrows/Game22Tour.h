#pragma once
// The colour-rows game's tour: the chooser, level 1's tip, three falling
// rows, the gap's fire button turned to the lowest row's colour and a right
// shot that clears that row.

namespace platform {
class TourDriver;
}

void runGame22Tour(platform::TourDriver& tour);
