#pragma once
// The headless tour of the shell: launch, loading screen, age question,
// consent (the setting answered "2" by the loopback host), the parental check
// pad with a right sum, the main menu, the module chooser and back.

namespace platform {
class TourDriver;
}
class TourHost;

// Runs the shell's steps from a first launch to the main menu shown again;
// releases the host's held setting once the loading overlay is pictured.
// Throws std::runtime_error when a step does not reach its screen.
void runShellTour(platform::TourDriver& tour, TourHost& host);
