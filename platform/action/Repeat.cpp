/*
 * Runs an inner action over and over, holding a reference to it. The counted form maps total
 * elapsed microseconds to a run and a time within it; the endless form advances the inner action
 * frame by frame and restarts it when done. Both must cope with the inner action stopping them
 * from inside its own update, so they check m_target again after each call into it.
 */
#include "platform/action/Repeat.h"

#include <cmath>

namespace platform {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createWithInit<Repeat>(action, times);
}

Repeat::~Repeat()
{
    if (m_inner)
        m_inner->release();
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (!action)
        return false;
    action->retain();
    m_inner = action;
    m_times = times;
    // Needs m_inner and m_times set first, as getDurationMicros reads both.
    m_duration = static_cast<float>(static_cast<double>(getDurationMicros()) / 1e6);
    return true;
}

Repeat* Repeat::clone() const
{
    return create(static_cast<FiniteTimeAction*>(m_inner->clone()), m_times);
}

Action* Repeat::reverse() const
{
    // The result is null when the inner action has no reverse, or one that is not a finite-time
    // action.
    auto* inner = dynamic_cast<FiniteTimeAction*>(m_inner->reverse());
    return inner ? create(inner, m_times) : nullptr;
}

std::int64_t Repeat::getDurationMicros() const
{
    return m_inner->getDurationMicros() * static_cast<std::int64_t>(m_times);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerStarted = false;
}

void Repeat::update(float t)
{
    updateElapsed(std::llround(static_cast<double>(t) * static_cast<double>(getDurationMicros())));
}

// Finishes each run the elapsed time has passed, then updates the current one. With 3 runs of
// 500000, an elapsed 1200000 ends two runs and gives the third 200000. Completed runs are not
// replayed, so the time must not go backwards between starts.
void Repeat::updateElapsed(std::int64_t elapsedMicros)
{
    Node* target = m_target;
    const std::int64_t length = m_inner->getDurationMicros();
    while (m_completed < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(target);
            m_innerStarted = true;
        }
        const std::int64_t runStart = length * static_cast<std::int64_t>(m_completed);
        if (elapsedMicros < runStart + length) {
            m_inner->updateElapsed(elapsedMicros - runStart);
            return;
        }
        // A run that was passed gets its full length before it is stopped, so its end state is
        // reached even when a long frame skips over it.
        m_inner->updateElapsed(length);
        // No target now means this action was stopped during the call, and stop has already dealt
        // with the inner action.
        if (!m_target)
            return;
        m_inner->stop();
        m_innerStarted = false;
        ++m_completed;
    }
}

void Repeat::stop()
{
    if (m_innerStarted) {
        // Cleared before the call, so a nested stop does not stop the inner action twice.
        m_innerStarted = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createWithInit<RepeatForever>(action);
}

RepeatForever::~RepeatForever()
{
    if (m_inner)
        m_inner->release();
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action)
        return false;
    action->retain();
    m_inner = action;
    return true;
}

RepeatForever* RepeatForever::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()));
}

Action* RepeatForever::reverse() const
{
    auto* inner = dynamic_cast<ActionInterval*>(m_inner->reverse());
    return inner ? create(inner) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    Node* target = m_target;
    if (!target)
        return;
    m_inner->advance(FiniteTimeAction::toMicros(dt));
    const std::int64_t length = m_inner->getDurationMicros();
    while (m_target && m_inner->isDone()) {
        // Read before the restart: a run of 1000000 that has reached 1250000 passes 250000 on to
        // the next. The loop repeats when the carry covers further runs.
        const std::int64_t carry = m_inner->getElapsedMicros() - length;
        m_inner->stop();
        m_inner->startWithTarget(target);
        // A run of zero length runs once per frame, not endlessly.
        if (length <= 0)
            return;
        m_inner->advance(carry);
    }
}

void RepeatForever::stop()
{
    m_inner->stop();
    Action::stop();
}

}  // namespace platform
