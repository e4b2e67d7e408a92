#pragma once
// The shape-packing game's tour: the chooser, level 1 with two shapes dragged
// onto the base, the countdown and the result panel.

namespace platform {
class TourDriver;
}

void runGame24Tour(platform::TourDriver& tour);
