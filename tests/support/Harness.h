#pragma once
// Boots a scene (or the whole app) headless for tests: a temporary writable
// folder, the headless SDL backend, the recording services, a fixed random
// seed and a clock that starts at a fixed date and moves with game time.
// Window positions are pixels with the origin at the bottom-left corner;
// percent variants take 0-100 of the window's width and height.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tests/support/ScratchDir.h"

namespace testsupport {

class Harness {
public:
    // The wall clock starts here (2024-03-01 08:00:00 UTC) and moves with game time.
    static constexpr std::int64_t kClockStartMicros = 1709280000LL * 1000000LL;
    static constexpr unsigned kRandomSeed = 20240301u;

    explicit Harness(const platform::Size& windowSize = platform::Size(480.f, 800.f));
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The temporary writable folder, with a trailing separator.
    const std::string& writableDir() const { return m_writableDir; }
    // The generated resource pack of the build.
    static std::string resourceDir();

    // Creates the app (createApplication), puts it in the owner slot and runs
    // its launch; returns what the launch returned.
    bool bootApp();
    // Runs `scene` now; a running one is replaced without a transition in one frame.
    void runScene(platform::Scene* scene);
    // Runs as many frames as `seconds` holds (at least one).
    void step(double seconds);
    void frames(int count);

    // Down, one frame, up, one frame, with touch 0.
    void tap(float xPercent, float yPercent);
    // Queue a finger's input for the next frame (no frame runs).
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id, float x, float y);
    void touchDownPercent(int id, float xPercent, float yPercent);
    void touchMovePercent(int id, float xPercent, float yPercent);
    void touchUpPercent(int id, float xPercent, float yPercent);
    // Touch 0 down at the start, `moves` frames of even moves, up at the end.
    void drag(float fromXPercent, float fromYPercent, float toXPercent, float toYPercent, int moves = 5);
    // The mouse wheel turned `notches` with the pointer at the point, then one
    // frame: positive away from the user (up), negative towards (down);
    // `sideways` is a touchpad's move to the right (fractions as it gives them).
    void wheel(float xPercent, float yPercent, float notches, float sideways = 0.f);
    // The back key pressed and released, then one frame.
    void back();
    // Types into the focused edit box (no frame runs); false when none has the focus.
    bool typeText(const std::string& utf8);
    // A key pressed and released with the KeyModifier bits held, then one frame.
    void pressKey(platform::KeyCode key, unsigned modifiers = platform::KEY_MODIFIER_NONE);
    // An input method's composition in progress (empty: it ends), then one frame.
    void compose(const std::string& utf8);
    platform::Vec2 percentToWindow(float xPercent, float yPercent) const;

    platform::Scene* runningScene() const;
    platform::TransitionRecord lastTransition() const;
    // The scene searched by the finders: the running one, or during a
    // transition the incoming one.
    platform::Node* searchRoot() const;
    // Every node of type T under the search root (or `root`), in drawing order.
    template <class T>
    std::vector<T*> findNodes(platform::Node* root = nullptr) const
    {
        std::vector<T*> found;
        for (platform::Node* node : allNodes(root))
            if (T* typed = dynamic_cast<T*>(node))
                found.push_back(typed);
        return found;
    }
    // The first node in drawing order with this tag or name, or null.
    platform::Node* findByTag(int tag, platform::Node* root = nullptr) const;
    platform::Node* findByName(const std::string& name, platform::Node* root = nullptr) const;
    // Writes the last drawn frame as PNG; false when that fails.
    bool screenshot(const std::string& path) const;

private:
    std::vector<platform::Node*> allNodes(platform::Node* root) const;

    platform::Size m_windowSize;
    // Removed after the destructor's body, once the services are gone.
    ScratchDir m_scratch;
    std::string m_writableDir;
    std::function<void()> m_releaseApp;
};

}  // namespace testsupport
