#pragma once
// The headless tour along the road of one saved tracing, from the main menu:
// chooser entry 1, the card, next and previous, the tracing scene, a stroke,
// save, the next character, save, the records with their rows, a delete, and
// back to the chooser; a screenshot at each step.

namespace platform {
class TourDriver;
}

// Runs the steps; it expects the main menu to be showing.
void runCardsTour(platform::TourDriver& tour);
