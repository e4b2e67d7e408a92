#pragma once
// What the app benchmarks share: the app launched headless at 480 x 800 on the
// built resource pack in a fresh writable folder, wall-clock timing and the
// process's resident memory.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/director/Director.h"
#include "platform/scene/Scene.h"

namespace platform {
class TemporaryFolder;
}

namespace bench {

using Clock = std::chrono::steady_clock;

// Milliseconds since `start`.
double millisSince(Clock::time_point start);
// Resident memory of this process in MB (VmRSS), 0 when unknown.
double residentMegabytes();

// The first layer of type T in the running scene, or null.
template <class T>
T* runningLayer()
{
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    for (platform::Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

// The desktop services on the resource pack and a fresh writable folder, the
// headless renderer, and the app launched in it. The destructor takes it all
// down again.
class HeadlessApp {
public:
    HeadlessApp();
    ~HeadlessApp();
    // Installs the services and the renderer; false when the renderer cannot be made.
    bool install();
    // Creates and launches the application (its loading screen first); false when the launch fails.
    bool launch();
    // Frames until `done` holds (at most `frames` frames); false when it never does.
    static bool frameUntil(const std::function<bool()>& done, int frames = 4000);

private:
    std::unique_ptr<platform::TemporaryFolder> m_writable;
    bool m_installed = false;
};

}  // namespace bench
