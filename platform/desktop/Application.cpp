#include "platform/desktop/Application.h"

namespace platform {

namespace {

GLContextAttrs& contextAttrs()
{
    static GLContextAttrs attrs;
    return attrs;
}

std::unique_ptr<Application>& slot()
{
    static std::unique_ptr<Application> instance;
    return instance;
}

}  // namespace

namespace {
int launchGame = 0;
}  // namespace

void Application::setLaunchGame(int game)
{
    launchGame = game;
}

int Application::getLaunchGame()
{
    return launchGame;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs() = attrs;
}

GLContextAttrs Application::getGLContextAttrs()
{
    return contextAttrs();
}

void Application::setInstance(std::unique_ptr<Application> app)
{
    // Move the old object out first, so that its destructor finds the new one in the slot.
    std::unique_ptr<Application> previous = std::move(slot());
    slot() = std::move(app);
    previous.reset();
}

Application* Application::getInstance()
{
    return slot().get();
}

}  // namespace platform
