/*
 * Counts elapsed time for interval actions and gives instant actions their single step.
 */
#include "platform/action/ActionInterval.h"

#include <algorithm>

namespace platform {

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsedMicros = 0;
}

void ActionInterval::step(float dt)
{
    advance(toMicros(dt));
}

void ActionInterval::advance(std::int64_t micros)
{
    // Negative time is dropped, so the count never runs backwards; it may pass the duration, but
    // updateElapsed gets the capped value.
    m_elapsedMicros += std::max<std::int64_t>(micros, 0);
    updateElapsed(std::min(m_elapsedMicros, getDurationMicros()));
}

bool ActionInterval::isDone() const
{
    return m_elapsedMicros >= getDurationMicros();
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    // Set before update, so code called from there already sees the action as done.
    m_done = true;
    update(1.f);
}

}  // namespace platform
