#pragma once
// The Director owns the running scene and runs frames. A frame runs, in
// order: the main-thread queue, input, actions, timers, scene replacement,
// drawing, the autorelease pool. Game time advances exactly one frame
// interval (whole microseconds) per frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace platform {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// Kind and duration of the most recent scene transition, for tests.
struct TransitionRecord {
    std::string kind;  // "none" for a direct replacement
    float duration = 0.f;
};

class Director {
public:
    static Director* getInstance();

    // Window size in pixels (set by the runner before the app starts).
    void setWinSize(const Size& size);
    Size getWinSize() const { return m_winSize; }
    Size getVisibleSize() const { return m_winSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    std::int64_t getFrameIntervalMicros() const { return m_frameMicros; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }

    // Makes `scene` the running scene at once (entering it) when none runs;
    // otherwise the same as replaceScene().
    void runWithScene(Scene* scene);
    // Takes effect in the scene-replacement phase of the next frame that runs.
    // `scene` may be a transition scene.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }
    const TransitionRecord& getLastTransition() const { return m_lastTransition; }

    // While stopped, frames do nothing (no time, no timers, no drawing).
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return m_animating; }

    // Flushes what must be stored, then asks the main loop to end.
    void end();
    bool hasEnded() const { return m_ended; }
    // Registers work run by end() before the loop stops (e.g. store flush).
    void addEndHook(std::function<void()> hook);

    // Runs one frame.
    void mainLoop();
    // Runs round(seconds / interval) frames (at least one when seconds > 0).
    void step(double seconds);
    std::uint64_t getTotalFrames() const { return m_totalFrames; }
    // Game time since start in microseconds.
    std::int64_t getGameTimeMicros() const { return m_gameTimeMicros; }

    // Thread-safe: `work` runs on the main thread at the start of a later frame,
    // never inside the frame that posted it.
    void postToMainThread(std::function<void()> work);

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
    // The drawing backend; null draws nothing (pure logic tests).
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }
    // Input for the next frame's input phase is fed here by the event pump.
    void setInputPump(std::function<void()> pump) { m_inputPump = std::move(pump); }

    // Drops the scene, timers, actions, listeners and queue (between tests).
    void reset();

    // Called by a transition scene when it finishes: `scene` (already entered)
    // becomes the running scene in this frame's scene-replacement phase.
    void setNextSceneFromTransition(Scene* scene);
    void recordTransition(const std::string& kind, float duration);

private:
    Director();
    ~Director();
    void runMainThreadQueue();
    void applySceneReplacement();
    void completeFinishedTransition();
    // Hands the memory a scene just let go held back to the system, once all of it is freed.
    void releaseMemoryOfLeftScene();
    void drawScene();

    Size m_winSize{480.f, 800.f};
    std::int64_t m_frameMicros = 25000;
    bool m_displayStats = false;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    Scene* m_transitionDone = nullptr;  // the incoming scene of a finished transition
    TransitionRecord m_lastTransition{"none", 0.f};
    bool m_animating = true;
    bool m_ended = false;
    std::uint64_t m_totalFrames = 0;
    std::int64_t m_gameTimeMicros = 0;
    std::mutex m_queueMutex;
    std::deque<std::function<void()>> m_incoming;
    std::vector<std::function<void()>> m_endHooks;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    Renderer* m_renderer = nullptr;
    std::function<void()> m_inputPump;
};

}  // namespace platform
