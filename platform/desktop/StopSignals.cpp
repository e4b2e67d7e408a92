/*
 * Records SIGTERM and SIGINT in a flag that the frame loop polls.
 */
#include "platform/desktop/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void onStopSignal(int)
{
    // Only sets the flag, because little else is allowed inside a signal handler.
    g_stopRequested = 1;
}

}  // namespace

void StopSignals::install()
{
    // Forgets any earlier request.
    g_stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

bool StopSignals::requested()
{
    return g_stopRequested != 0;
}

}  // namespace platform
