#pragma once
// The headless tour along the road of one saved tracing: chooser entry 1,
// the card, next and previous, the tracing scene, a stroke, save, the next
// character, save, the records with their rows, a delete, and
// back to the chooser; a screenshot at each step.

namespace platform {
class TourDriver;
}

// Runs the steps, starting from a fresh module chooser.
void runCardsTour(platform::TourDriver& tour);
