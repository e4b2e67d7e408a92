/*
 * Drives one run of the app from start to exit status. run() takes the folder lock, then brings up
 * services, backend and app in that order, hands control to the paced loop or the tour, and ends
 * in shutdown(), which takes everything down again. The Director is the shared state: the loop
 * runs until it has ended, whether a stop signal or something else ended it.
 */
#include "platform/desktop/DesktopRunner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/base/TemporaryFolder.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/SecondCopyNotice.h"
#include "platform/desktop/StopSignals.h"
#include "platform/desktop/Tour.h"
#include "platform/desktop/WritableFolderLock.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {

int DesktopRunner::run()
{
    Application* app = Application::getInstance();
    if (!app) {
        std::fprintf(stderr, "no application to run\n");
        return 1;
    }
    // The tour starts from a first launch every time, so it always takes the
    // same road, and it never writes into a real user's data.
    std::unique_ptr<TemporaryFolder> tourFolder;
    if (!m_options.tourDir.empty()) {
        // The holder is declared before the folder lock, so on return the lock is released first
        // and the folder is deleted after it.
        tourFolder = std::make_unique<TemporaryFolder>("qumfen-tour");
        if (tourFolder->path().empty()) {
            std::fprintf(stderr, "cannot make a writable folder for the tour\n");
            return 1;
        }
        // Replaces any writable folder given on the command line.
        m_options.writableDir = tourFolder->path();
    }
    StopSignals::install();
    std::error_code error;
    // The error code form does not throw; a failure here does not end the run by itself.
    std::filesystem::create_directories(m_options.writableDir, error);
    const bool headless = m_options.headless || !m_options.tourDir.empty();
    // Held until the run has shut down, so no second copy opens the stores meanwhile.
    WritableFolderLock folderLock(m_options.writableDir);
    if (folderLock.state() == WritableFolderLock::State::HeldByAnotherCopy) {
        showSecondCopyNotice(headless);
        return 1;
    }
    if (folderLock.state() == WritableFolderLock::State::Unavailable)
        std::fprintf(stderr, "cannot take the writable folder %s; running without its lock\n",
                     m_options.writableDir.c_str());
    // Comes after the lock, because this opens the store and settings in that folder, and before
    // the app's first hook.
    installDesktopServices(m_options.resourceDir, m_options.writableDir);
    app->initGLContextAttrs();

    const bool installed = headless ? sdl::installHeadlessBackend(m_options.windowSize)
                                    : sdl::installWindowBackend(m_options.windowSize, "qumfen");
    if (!installed) {
        std::fprintf(stderr, "cannot open the %s\n", headless ? "headless renderer" : "window");
        shutdown();
        return 1;
    }
    // Looks the app up at each call instead of capturing `app`, since shutdown() empties the slot
    // and destroys the object.
    sdl::setBackgroundHandler([](bool background) {
        if (Application* current = Application::getInstance()) {
            if (background)
                current->applicationDidEnterBackground();
            else
                current->applicationWillEnterForeground();
        }
    });
    if (!app->applicationDidFinishLaunching()) {
        shutdown();
        return 1;
    }
    bool ok = true;
    if (m_options.tourDir.empty())
        runPaced();
    else
        ok = runTour();
    shutdown();
    return ok ? 0 : 1;
}

void DesktopRunner::runPaced()
{
    using Clock = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    Clock::time_point next = Clock::now();
    while (!director->hasEnded()) {
        // Checked on every pass, also while animation is stopped, so a minimised app still obeys a
        // signal.
        if (StopSignals::requested()) {
            director->end();
            break;
        }
        const auto interval = std::chrono::microseconds(director->getFrameIntervalMicros());
        if (!director->isAnimationRunning()) {
            // Stopped frames do nothing, but the window must still hear its restore.
            sdl::pumpEvents();
            std::this_thread::sleep_for(interval);
            next = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        // Too early for the next frame: sleep, then go round again so that a stop request is seen
        // before the frame runs.
        if (now < next) {
            std::this_thread::sleep_until(next);
            continue;
        }
        director->mainLoop();
        // Steps from the planned time, not from now, so small delays do not add up. With an
        // interval of 16667 microseconds, a frame 3 ms late still leaves the following one due on
        // the original grid.
        next += interval;
        // After a long stall (a debugger, a suspended machine) start afresh
        // instead of racing through the missed frames.
        if (Clock::now() - next > interval * 10)
            next = Clock::now();
    }
}

// Runs before any service is installed, so it must use only the Director and the backend. A failed
// window or scene is tolerated, as the message is already on stderr.
void DesktopRunner::showSecondCopyNotice(bool headless)
{
    const std::string message = secondCopyMessage(m_options.writableDir);
    std::fprintf(stderr, "%s\n", message.c_str());
    if (headless)
        return;
    if (sdl::installWindowBackend(m_options.windowSize, "qumfen")) {
        if (Scene* notice = createSecondCopyScene(message, m_options.windowSize)) {
            Director::getInstance()->runWithScene(notice);
            runPaced();
        }
    }
    // Also destroys the app object, which was never launched; the service part finds nothing
    // installed and returns.
    shutdown();
}

bool DesktopRunner::runTour()
{
    TourDriver tour(m_options.tourDir);
    try {
        // Caught here so that run() still reaches shutdown() when a tour step throws.
        runAppTour(tour);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tour stopped: %s\n", e.what());
        return false;
    }
    return tour.failedScreenshots() == 0;
}

// The order matters. The Director ends and resets first, then the app is destroyed, and textures
// are dropped while the backend is still up. Services go last, so destructors that run earlier can
// still reach them.
void DesktopRunner::shutdown()
{
    Director* director = Director::getInstance();
    if (!director->hasEnded())
        director->end();
    director->reset();
    Application::setInstance(nullptr);
    TextureCache::getInstance()->removeAllTextures();
    sdl::shutdownBackend();
    uninstallDesktopServices();
}

}  // namespace platform
