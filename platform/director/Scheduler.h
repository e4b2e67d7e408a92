#pragma once
// Per-target timers. A timer keeps its remainder (elapsed minus interval),
// so a 0.03 s timer fires 5 times in 6 frames of 0.025 s; the first call comes
// one interval (plus delay) after scheduling. Timers fire in the order they
// were scheduled. Targets are plain pointers: a node unschedules itself in
// cleanup(), so no timer outlives its target. An interval timer fires at most
// once per frame; its callback gets the time since its previous call.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;
    using Callback = std::function<void(float)>;

    // repeat: extra calls after the first (REPEAT_FOREVER for no end).
    // Rescheduling an existing (target, key) changes its interval only.
    void schedule(const Callback& callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;
    // Update every frame, before interval timers of equal order.
    void scheduleUpdate(void* target, const Callback& callback, bool paused);
    void unscheduleUpdate(void* target);
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;
    void unscheduleAll();

    // Advances every timer by dt seconds.
    void update(float dt);

    struct Timer;

private:
    // Unscheduled timers are only marked while an update runs, then erased.
    void eraseRemoved();

    std::vector<std::shared_ptr<Timer>> m_timers;
    int m_updating = 0;
};

}  // namespace platform
