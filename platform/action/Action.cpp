/*
 * Supplies the default behaviour of actions: start stores the target, stop clears it, and elapsed
 * time becomes a progress value for update.
 */
#include "platform/action/Action.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop()
{
    // The original target is kept, so it can still be asked for after the stop.
    m_target = nullptr;
}

bool Action::isDone() const
{
    return true;
}

void Action::update(float) {}

std::int64_t FiniteTimeAction::toMicros(float seconds)
{
    return seconds > 0.f ? static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) : 0;
}

std::int64_t FiniteTimeAction::getDurationMicros() const
{
    return toMicros(m_duration);
}

void FiniteTimeAction::updateElapsed(std::int64_t elapsedMicros)
{
    const std::int64_t duration = getDurationMicros();
    // A zero duration would divide by zero, so the final state is applied directly.
    if (duration <= 0) {
        update(1.f);
        return;
    }
    const double t = std::clamp(static_cast<double>(elapsedMicros) / static_cast<double>(duration), 0.0, 1.0);
    update(static_cast<float>(t));
}

}  // namespace platform
