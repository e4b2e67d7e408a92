#pragma once
// Runs the application in the slot: a window paced by the wall clock, the
// same loop headless, or the headless tour.

#include "platform/desktop/DesktopOptions.h"

namespace platform {

class DesktopRunner {
public:
    explicit DesktopRunner(DesktopOptions options) : m_options(std::move(options)) {}
    // Takes the writable folder, installs the services and the backend,
    // launches the app and runs it until the Director ends (the window is
    // closed, SIGTERM or SIGINT arrives, or the tour is over); returns the
    // exit status: 0, or 1 when the app is missing, another copy has the
    // writable folder, the launch failed, no backend could be made or a tour
    // screenshot could not be written.
    int run();

private:
    // Frames at the Director's interval by the wall clock until it ends.
    void runPaced();
    // Says on stderr (and in a window unless headless, until it is closed)
    // that another copy has the writable folder; opens no service.
    void showSecondCopyNotice(bool headless);
    // The app's tour; false when a screenshot could not be written or it threw.
    bool runTour();
    void shutdown();

    DesktopOptions m_options;
};

}  // namespace platform
