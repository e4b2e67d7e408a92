#pragma once
// The maze-escape game's tour: the chooser, level 1 walked to the exit with
// the hold buttons (the view following the hero), and the result panel.

namespace platform {
class TourDriver;
}

void runGame11Tour(platform::TourDriver& tour);
