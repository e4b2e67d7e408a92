// The platform entry of the desktop program.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/desktop/Application.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRunner.h"

namespace {

// Ends the program on a bad command line: the reason, then the usage.
int refuse(const std::string& error)
{
    std::fprintf(
        stderr,
        "%s\nusage: qumfen [--size WxH] [--resources DIR] [--writable DIR] [--headless] [--tour DIR] [--game N]\n",
        error.c_str());
    // Becomes the exit status of main(), before any runner is built.
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::fprintf(stderr, "D/main: main\n");
    platform::DesktopOptions options;
    std::string error;
    // Created before parsing because the check of the game number asks the app whether it refuses
    // that game. The lambda refers to this pointer, so it is moved away only after parse() has
    // returned.
    std::unique_ptr<platform::Application> app = platform::createApplication();
    if (!options.parse(argc, argv, error, [&app](int game) { return app->launchGameRefusal(game); }))
        return refuse(error);
    if (options.resourceDir.empty())
        options.resourceDir = QUMFEN_DEFAULT_RESOURCE_DIR;
    if (options.writableDir.empty())
        options.writableDir = platform::DesktopOptions::defaultWritableDir();
    // Game 0 stands for no game on the command line. Both this and the instance are set before the
    // runner is constructed.
    platform::Application::setLaunchGame(options.game.value_or(0));
    platform::Application::setInstance(std::move(app));
    return platform::DesktopRunner(options).run();
}
