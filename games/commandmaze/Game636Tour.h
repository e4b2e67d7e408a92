#pragma once
// The command maze game's tour: the chooser, level 1 won through the palette
// and Go, the result panel, next, and a failed run on level 2.

namespace platform {
class TourDriver;
}

void runGame636Tour(platform::TourDriver& tour);
