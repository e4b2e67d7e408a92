#pragma once
// SIGTERM and SIGINT ask the run to end the way closing the window does, in
// a window and headless alike: the frame loop sees the request and ends the
// Director, so the services shut down and write what they hold.

namespace platform {

class StopSignals {
public:
    // Installs the handlers. Call before SDL starts: SDL then keeps them in
    // place of its own.
    static void install();
    // Whether a stop signal has arrived since install().
    static bool requested();
};

}  // namespace platform
