/*
 * Runs the app headless for the benchmarks, steps its frames and takes everything down again, with
 * helpers for elapsed time and resident memory. The calls go in the order install(), launch(),
 * frameUntil(). What they set up lives in the platform's singletons, so the destructor has to undo
 * it there, and does so only once install() has got past its folder check.
 */
#include "bench/support/BenchApp.h"

#include <fstream>
#include <thread>

#include "platform/base/TemporaryFolder.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/render/TextureCache.h"
#include "platform/sdl/SdlBackend.h"

namespace bench {

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel gives the figure in kB, so a line with 2048 kB returns 2.0.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

HeadlessApp::HeadlessApp() : m_writable(std::make_unique<platform::TemporaryFolder>("qumfen-bench")) {}

HeadlessApp::~HeadlessApp()
{
    if (!m_installed)
        return;
    platform::Director* director = platform::Director::getInstance();
    if (!director->hasEnded())
        director->end();
    director->reset();
    platform::Application::setInstance(nullptr);
    platform::TextureCache::getInstance()->removeAllTextures();
    platform::sdl::shutdownBackend();
    platform::uninstallDesktopServices();
}

bool HeadlessApp::install()
{
    if (m_writable->path().empty())
        return false;
    platform::installDesktopServices(QUMFEN_DEFAULT_RESOURCE_DIR, m_writable->path());
    // Set before the renderer is tried, so that the destructor also uninstalls the services when
    // the renderer fails.
    m_installed = true;
    return platform::sdl::installHeadlessBackend(platform::Size(480.f, 800.f));
}

bool HeadlessApp::launch()
{
    std::unique_ptr<platform::Application> app = platform::createApplication();
    platform::Application* launched = app.get();
    if (!launched)
        return false;
    platform::Application::setInstance(std::move(app));
    return launched->applicationDidFinishLaunching();
}

bool HeadlessApp::frameUntil(const std::function<bool()>& done, int frames)
{
    platform::Director* director = platform::Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        director->mainLoop();
        // The texture loader works in wall time; a frame leaves it a moment.
        std::this_thread::yield();
    }
    // The last frame may have fulfilled the condition, so it is tested once more.
    return done();
}

}  // namespace bench
