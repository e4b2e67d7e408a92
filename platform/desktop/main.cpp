// The platform entry of the desktop program.

#include <cstdio>

#include "platform/desktop/Application.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRunner.h"

// Exits with 2 for options that do not parse, which sets them apart from the 0 or 1 that run()
// returns.
int main(int argc, char** argv)
{
    std::fprintf(stderr, "D/main: main\n");
    platform::DesktopOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr,
                     "%s\nusage: qumfen [--size WxH] [--resources DIR] [--writable DIR] [--headless] [--tour DIR] [--game N]\n",
                     error.c_str());
        return 2;
    }
    // Defaults fill only what parsing left empty, so a folder given by the user wins.
    if (options.resourceDir.empty())
        options.resourceDir = QUMFEN_DEFAULT_RESOURCE_DIR;
    if (options.writableDir.empty())
        options.writableDir = platform::DesktopOptions::defaultWritableDir();
    // Set before createApplication(), so the choice is already in place when the application is
    // built. The slot must be filled before run(), which gives up when it is empty.
    platform::Application::setLaunchGame(options.game);
    platform::Application::setInstance(platform::createApplication());
    return platform::DesktopRunner(options).run();
}
