// The launch's cost: from exec (then the desktop services, the headless
// renderer at 480 x 800 on the built pack, the app) to the main menu's first
// frame, against reading and decoding, one by one on one thread, every picture
// that launch decoded (the cache's pictures once the menu is up, so the list
// follows what the app loads). Each run is a process of its own, as a launch
// is, with the audio driver SDL picks (SDL_AUDIODRIVER as set around it).
// Prints the median and the spread of each and the ratio of the medians
// (goal: at most 1.3).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/BenchApp.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"
#include "shell/MenuSence.h"

extern char** environ;

namespace {

constexpr int kRounds = 9;
const char* const kLaunchRole = "--launch";
const char* const kDecodeRole = "--decode";

// Milliseconds of the steady clock, which every process of the machine shares.
double steadyMillis()
{
    return std::chrono::duration<double, std::milli>(bench::Clock::now().time_since_epoch()).count();
}

// One launch: prints the steady clock at its first menu frame, its time from
// main(), then the name of every picture it cached.
int launchOnce()
{
    const auto start = bench::Clock::now();
    bench::HeadlessApp app;
    if (!app.install() || !app.launch()) {
        return 1;
    }
    if (!bench::HeadlessApp::frameUntil([] { return bench::runningLayer<MenuSence>() != nullptr; })) {
        return 1;
    }
    platform::Director::getInstance()->mainLoop();
    std::printf("%.3f\n%.3f\n", steadyMillis(), bench::millisSince(start));
    for (const std::string& name : platform::TextureCache::getInstance()->keys()) {
        std::printf("%s\n", name.c_str());
    }
    return 0;
}

// Reads and decodes the pictures named in `listFile`; prints the time, or nothing when one fails.
int decodeOnce(const char* listFile)
{
    bench::HeadlessApp app;
    if (!app.install()) {
        return 1;
    }
    std::vector<std::string> names;
    std::ifstream list(listFile);
    for (std::string name; std::getline(list, name);) {
        names.push_back(name);
    }
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const auto start = bench::Clock::now();
    for (const std::string& name : names) {
        std::vector<std::uint8_t> bytes;
        platform::Image image;
        if (!files->getDataFromFile(files->fullPathForFilename(name), bytes) ||
            !platform::ImageCodec::get()->decode(bytes, image)) {
            return 1;
        }
    }
    std::printf("%.3f\n", bench::millisSince(start));
    return 0;
}

// Runs this program with `args`; its output lines, empty when it fails.
std::vector<std::string> runChild(std::vector<std::string> args)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::string program = "/proc/self/exe";
    std::vector<char*> argv{program.data()};
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // What the audio driver says about a missing sound card, ten times over, tells nothing here.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(out.substr(at, end - at));
    }
    return lines;
}

struct Spread {
    double median;
    double low;
    double high;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return Spread{values[values.size() / 2], values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == kLaunchRole)
        return launchOnce();
    if (argc == 3 && std::string(argv[1]) == kDecodeRole)
        return decodeOnce(argv[2]);

    // A first launch brings the files into the page cache, as a launch finds
    // them, and tells which pictures the launch decodes.
    const std::vector<std::string> first = runChild({kLaunchRole});
    if (first.size() < 3) {
        std::printf("the app did not reach its main menu\n");
        return 1;
    }
    platform::TemporaryFolder folder("qumfen-bench-launch");
    const std::string listFile = folder.path() + "pictures.txt";
    {
        std::ofstream list(listFile);
        for (std::size_t i = 2; i < first.size(); ++i)
            list << first[i] << '\n';
    }
    std::vector<double> launches;
    std::vector<double> fromMain;
    std::vector<double> decodes;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<std::string> decode = runChild({kDecodeRole, listFile});
        const double spawned = steadyMillis();
        const std::vector<std::string> launch = runChild({kLaunchRole});
        if (decode.empty() || launch.size() < 2) {
            std::printf("a run failed\n");
            return 1;
        }
        decodes.push_back(std::atof(decode.front().c_str()));
        launches.push_back(std::atof(launch[0].c_str()) - spawned);
        fromMain.push_back(std::atof(launch[1].c_str()));
    }
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const Spread decode = spreadOf(decodes);
    const Spread launch = spreadOf(launches);
    const Spread afterMain = spreadOf(fromMain);
    std::printf("audio driver: %s; %d runs of each, one process per run\n", driver ? driver : "SDL's choice", kRounds);
    std::printf("decoding the launch's %zu pictures one by one: median %.1f ms (%.1f to %.1f)\n", first.size() - 2,
                decode.median, decode.low, decode.high);
    std::printf(
        "exec to the main menu's first frame: median %.1f ms (%.1f to %.1f); from main(): median %.1f ms "
        "(%.1f to %.1f)\n",
        launch.median, launch.low, launch.high, afterMain.median, afterMain.low, afterMain.high);
    std::printf("ratio of the medians %.2f (goal <= 1.3)\n", launch.median / decode.median);
    return 0;
}
