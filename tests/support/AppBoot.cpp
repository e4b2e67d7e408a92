// Kept apart from Harness.cpp: only tests that boot the app link the app's
// createApplication().
#include "platform/desktop/Application.h"
#include "tests/support/Harness.h"

namespace testsupport {

bool Harness::bootApp()
{
    std::unique_ptr<platform::Application> app = platform::createApplication();
    platform::Application* launched = app.get();
    if (!launched)
        return false;
    platform::Application::setInstance(std::move(app));
    m_releaseApp = [] { platform::Application::setInstance(nullptr); };
    return launched->applicationDidFinishLaunching();
}

}  // namespace testsupport
