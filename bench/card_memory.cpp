// The card scene's memory: with the app launched headless to its main menu,
// the time and resident memory that opening module 617's card scene (76
// cards) adds (goal: at most 20 MB), what stays after leaving it (goal: back
// at the menu within 5 MB of before), and the peak resident memory of the
// whole headless tour run as its own process (goal: at most 110 MB).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/BenchApp.h"
#include "cards/WordCardSences.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/render/TextureCache.h"
#include "shell/MenuSence.h"

extern char** environ;

namespace {

// Runs the app's headless tour; its peak resident memory in MB, or -1.
double tourPeakMegabytes()
{
    platform::TemporaryFolder shots("qumfen-bench-tour");
    const std::string program = QUMFEN_APP_PROGRAM;
    std::string flag = "--tour";
    std::string folder = shots.path();
    std::string name = program;
    char* argv[] = {name.data(), flag.data(), folder.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main()
{
    {
        bench::HeadlessApp app;
        if (!app.install() || !app.launch() ||
            !bench::HeadlessApp::frameUntil([] { return bench::runningLayer<MenuSence>() != nullptr; })) {
            std::printf("the app did not reach its main menu\n");
            return 1;
        }
        platform::Director* director = platform::Director::getInstance();
        platform::TextureCache* cache = platform::TextureCache::getInstance();
        director->mainLoop();
        const double before = bench::residentMegabytes();
        const std::size_t texturesBefore = cache->size();

        const auto start = bench::Clock::now();
        director->replaceScene(Game617GameSence::createScene(1, false));
        bench::HeadlessApp::frameUntil([] { return bench::runningLayer<Game617GameSence>() != nullptr; });
        director->mainLoop();
        const double openMs = bench::millisSince(start);
        const double open = bench::residentMegabytes();
        const std::size_t texturesOpen = cache->size();

        director->replaceScene(MenuSence::createScene());
        bench::HeadlessApp::frameUntil([] { return bench::runningLayer<MenuSence>() != nullptr; });
        for (int i = 0; i < 4; ++i)
            director->mainLoop();
        const double after = bench::residentMegabytes();

        std::printf(
            "module 617's card scene (76 cards): open and first frame %.1f ms, resident +%.1f MB "
            "(goal <= 20 MB), textures %zu -> %zu\n",
            openMs, open - before, texturesBefore, texturesOpen);
        std::printf("back at the main menu: resident %+.1f MB over before (goal within 5 MB), %zu textures cached\n",
                    after - before, cache->size());
    }
    const double peak = tourPeakMegabytes();
    if (peak < 0)
        std::printf("the tour did not run\n");
    else
        std::printf("the whole headless tour: peak resident %.1f MB (goal <= 110 MB)\n", peak);
    return 0;
}
