#include "app/AppDelegate.h"

#include "app/AppOpeners.h"
#include "platform/director/Director.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/ConfigTable.h"
#include "shell/LoadingSence.h"
#include "store/StartupCleanup.h"
#include "tracing/SavedTracing.h"

std::unique_ptr<platform::Application> platform::createApplication()
{
    return std::make_unique<AppDelegate>();
}

bool AppDelegate::applicationDidFinishLaunching()
{
    platform::ConfigTable::getInstance()->loadConfigFile("strings.plist");
    platform::Director* director = platform::Director::getInstance();
    // A runner that already made a view keeps it; otherwise a window, or an
    // off-screen view where no display can be opened.
    if (!director->getRenderer()) {
        const platform::Size size = director->getWinSize();
        if (!platform::sdl::installWindowBackend(size, "qumfen")) {
            platform::sdl::installHeadlessBackend(size);
        }
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(0.025);
    // An end inside a save leaves its note, which the sweep completes, or a temporary.
    StartupCleanup::run(SavedTracing::isFileName);
    installAppOpeners();
    director->runWithScene(LoadingSence::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    platform::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground()
{
    platform::Director::getInstance()->startAnimation();
}

std::string AppDelegate::launchGameRefusal(int game) const
{
    return ::launchGameRefusal(game);
}

void AppDelegate::initGLContextAttrs()
{
    platform::Application::setGLContextAttrs(platform::GLContextAttrs{8, 8, 8, 8, 24, 8, 0});
}
