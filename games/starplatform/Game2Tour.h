#pragma once
// The star platform game's tour: the chooser, level 1, a star eaten on the
// way, the way home and the win panel.

namespace platform {
class TourDriver;
}

void runGame2Tour(platform::TourDriver& tour);
