#pragma once
// The one application object: loads the UI text table, sets the frame
// interval, installs the shell's openers and runs the loading screen;
// background and foreground only stop and restart the frame loop.

#include "platform/desktop/Application.h"

class AppDelegate : public platform::Application {
public:
    // Loads "strings.plist", makes a render view when none exists, 40 frames per
    // second, installs the openers, runs the loading screen; always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop; audio is left alone.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop; audio is left alone.
    void applicationWillEnterForeground() override;
    // Refuses a number without a game, naming the games.
    std::string launchGameRefusal(int game) const override;
    // Hands 8-bit RGBA, 24-bit depth, 8-bit stencil, no multisampling to the platform.
    void initGLContextAttrs() override;
};
