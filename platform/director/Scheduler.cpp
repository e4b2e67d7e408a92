/*
 * Keeps every timer in one list and advances it once per frame, first the per-frame updates and
 * then the interval timers. Times are held as whole microseconds, so sums over many frames do not
 * drift as floats would. Callbacks may schedule and unschedule freely during update(): new timers
 * go to the end of the list and removed ones are only marked, until eraseRemoved() drops them once
 * no update is running.
 */
#include "platform/director/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounding restores the decimal value that a float only approximates: 0.03f becomes 30000, not
// 29999. Zero and negative times give 0.
std::int64_t toMicros(float seconds)
{
    return seconds > 0.f ? static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) : 0;
}

}  // namespace

struct Scheduler::Timer {
    void* target = nullptr;
    std::string key;
    Callback callback;
    std::int64_t intervalMicros = 0;
    std::int64_t delayMicros = 0;
    // Calls after the first, so 0 means a single call.
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    // Time counted toward the next call, including the remainder carried over from the last one.
    std::int64_t elapsedMicros = 0;
    // Full time since the previous call, kept apart from elapsedMicros because the callback
    // receives it.
    std::int64_t sinceLastCallMicros = 0;
    bool paused = false;
    bool isUpdate = false;
    bool removed = false;
};

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    // Timers marked as removed do not match, so a callback can unschedule its key and schedule it
    // again at once as a new timer. On a match the time already counted stays.
    for (auto& timer : m_timers) {
        if (!timer->removed && !timer->isUpdate && timer->target == target && timer->key == key) {
            timer->intervalMicros = toMicros(interval);
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->intervalMicros = toMicros(interval);
    timer->delayMicros = toMicros(delay);
    timer->repeat = repeat;
    timer->paused = paused;
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto& timer : m_timers)
        if (!timer->isUpdate && timer->target == target && timer->key == key)
            timer->removed = true;
    eraseRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto& timer : m_timers)
        if (timer->target == target)
            timer->removed = true;
    eraseRemoved();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const std::shared_ptr<Timer>& timer) {
        return !timer->removed && !timer->isUpdate && timer->target == target && timer->key == key;
    });
}

void Scheduler::scheduleUpdate(void* target, const Callback& callback, bool paused)
{
    // A second request for the same target is ignored, and the first callback and its paused state
    // stay.
    for (auto& timer : m_timers)
        if (!timer->removed && timer->isUpdate && timer->target == target)
            return;
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->callback = callback;
    timer->paused = paused;
    timer->isUpdate = true;
    m_timers.push_back(std::move(timer));
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (auto& timer : m_timers)
        if (timer->isUpdate && timer->target == target)
            timer->removed = true;
    eraseRemoved();
}

// Marks the timers the target has now, of both kinds; one scheduled later follows its own paused
// argument. A paused timer gains no time, so it resumes where it stopped.
void Scheduler::pauseTarget(void* target)
{
    for (auto& timer : m_timers)
        if (timer->target == target)
            timer->paused = true;
}

void Scheduler::resumeTarget(void* target)
{
    for (auto& timer : m_timers)
        if (timer->target == target)
            timer->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const std::shared_ptr<Timer>& timer) {
        return !timer->removed && timer->target == target && timer->paused;
    });
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : m_timers)
        timer->removed = true;
    eraseRemoved();
}

void Scheduler::update(float dt)
{
    const std::int64_t step = toMicros(dt);
    // A counter, not a flag, so an update() called from a callback does not erase timers while the
    // outer one is still looping.
    ++m_updating;
    // Timers added by a callback start counting in the next frame.
    const std::size_t count = m_timers.size();
    // The loops go by index because a callback may grow the vector and move its storage; nothing
    // is erased meanwhile, so indexes below count stay valid.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> timer = m_timers[i];
        if (timer->isUpdate && !timer->removed && !timer->paused)
            timer->callback(dt);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // This copy of the pointer keeps the timer reachable when a callback makes the vector
        // reallocate. The removed flag is read afresh, so a timer unscheduled earlier in this
        // frame does not fire.
        std::shared_ptr<Timer> timer = m_timers[i];
        if (timer->isUpdate || timer->removed || timer->paused)
            continue;
        timer->elapsedMicros += step;
        timer->sinceLastCallMicros += step;
        // The delay counts only toward the first call: a delay of 1 s with an interval of 0.5 s
        // fires after 1.5 s, then every 0.5 s.
        const std::int64_t due =
            timer->timesExecuted == 0 ? timer->delayMicros + timer->intervalMicros : timer->intervalMicros;
        if (timer->elapsedMicros < due)
            continue;
        // Keep the remainder so the timer stays on its period; a backlog of
        // more than one period is dropped (one call per frame at most).
        timer->elapsedMicros -= due;
        // With an interval of 10000 and a step of 25000, 15000 is left after the subtraction and
        // 5000 after the modulo, so the extra call is dropped but the phase is kept. An interval
        // of 0 would divide by zero, so it simply starts again and fires each frame.
        if (timer->intervalMicros > 0)
            timer->elapsedMicros %= timer->intervalMicros;
        else
            timer->elapsedMicros = 0;
        const float sinceLast = static_cast<float>(static_cast<double>(timer->sinceLastCallMicros) / 1e6);
        timer->sinceLastCallMicros = 0;
        ++timer->timesExecuted;
        // Marked before the callback runs, so on its last call the callback already finds the key
        // free and can schedule it anew. With repeat 0 the first call makes this 1 > 0.
        if (timer->repeat != REPEAT_FOREVER && timer->timesExecuted > timer->repeat)
            timer->removed = true;
        timer->callback(sinceLast);
    }
    --m_updating;
    eraseRemoved();
}

void Scheduler::eraseRemoved()
{
    // Erasing during an update would shift the indexes its loops rely on; the outermost update()
    // erases when it finishes.
    if (m_updating > 0)
        return;
    std::erase_if(m_timers, [](const std::shared_ptr<Timer>& timer) { return timer->removed; });
}

}  // namespace platform
