#pragma once
// The application object interface and its one owner slot. The app defines
// createApplication(); the platform entry puts its result into the slot.

#include <memory>
#include <string>

namespace platform {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class Application {
public:
    virtual ~Application() = default;
    // Returns whether the launch succeeded.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised (the app went to the background).
    virtual void applicationDidEnterBackground() = 0;
    // The window was restored (the app comes back to the foreground).
    virtual void applicationWillEnterForeground() = 0;
    // Why the launch cannot open game `game` (the desktop's `--game N`), as
    // the line the program ends with; empty when it can.
    virtual std::string launchGameRefusal(int game) const
    {
        (void)game;
        return {};
    }
    // Called before the window is made; the app may set its context attributes here.
    virtual void initGLContextAttrs() {}
    // The GL attributes handed to the platform by initGLContextAttrs().
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    // The attributes last set (the defaults until then).
    static GLContextAttrs getGLContextAttrs();

    // The game whose level chooser the launch opens in place of the main menu
    // (the desktop's `--game N`); 0, the default, for the main menu.
    static void setLaunchGame(int game);
    static int getLaunchGame();

    // The one owner slot: giving it a new object destroys the one it held.
    static void setInstance(std::unique_ptr<Application> app);
    // The object in the slot, or null.
    static Application* getInstance();
};

// Defined by the app.
std::unique_ptr<Application> createApplication();

}  // namespace platform
