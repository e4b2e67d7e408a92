// The launch's cost: from the app's start to the main menu's first frame,
// headless at 480 x 800 on the built pack, against decoding the loading
// screen's pictures alone in the same run. Prints both and their ratio
// (goal: at most 1.2).

#include <cstdio>
#include <vector>

#include "bench/support/BenchApp.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"
#include "shell/LoadingSence.h"
#include "shell/MenuSence.h"

namespace {

// Reads and decodes every picture the loading screen preloads; returns how many decoded.
int decodeLoadingPictures(const std::vector<std::string>& names)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    int decoded = 0;
    for (const std::string& name : names) {
        std::vector<std::uint8_t> bytes;
        platform::Image image;
        decoded += files->getDataFromFile(files->fullPathForFilename(name), bytes) &&
                   platform::ImageCodec::get()->decode(bytes, image);
    }
    return decoded;
}

}  // namespace

int main()
{
    bench::HeadlessApp app;
    if (!app.install()) {
        std::printf("no headless renderer\n");
        return 1;
    }
    const std::vector<std::string> names = LoadingSence::preloadNames();
    // Once to bring the files into the page cache, as the launch finds them.
    decodeLoadingPictures(names);
    const auto decodeStart = bench::Clock::now();
    const int decoded = decodeLoadingPictures(names);
    const double decodeMs = bench::millisSince(decodeStart);

    const auto launchStart = bench::Clock::now();
    if (!app.launch()) {
        std::printf("the launch failed\n");
        return 1;
    }
    const bool reached = bench::HeadlessApp::frameUntil([] { return bench::runningLayer<MenuSence>() != nullptr; });
    platform::Director::getInstance()->mainLoop();
    const double launchMs = bench::millisSince(launchStart);
    if (!reached) {
        std::printf("the main menu never came\n");
        return 1;
    }
    std::printf("decoding the loading screen's %d pictures (%d decoded): %.1f ms\n", int(names.size()), decoded,
                decodeMs);
    std::printf("app start to the main menu's first frame: %.1f ms\n", launchMs);
    std::printf("ratio %.2f (goal <= 1.2)\n", launchMs / decodeMs);
    return 0;
}
