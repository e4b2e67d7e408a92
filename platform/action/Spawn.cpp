/*
 * Runs its parts side by side on one clock of whole microseconds. init retains them and takes the
 * longest length as the total; startWithTarget starts them together and clears the finished flags;
 * update converts a fraction of the total for updateElapsed, which feeds each unfinished part and
 * stops it once its own length is reached. The flags keep updateElapsed and stop from stopping the
 * same part twice in a run.
 */
#include "platform/action/Spawn.h"

#include <algorithm>
#include <cmath>

namespace platform {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWithInit<Spawn>(actions);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn::~Spawn()
{
    for (FiniteTimeAction* action : m_actions)
        action->release();
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        m_actions.push_back(action);
        // Lengths of 200000 and 500000 give a total of 500000; without parts it stays 0.
        m_totalMicros = std::max(m_totalMicros, action->getDurationMicros());
    }
    m_duration = static_cast<float>(static_cast<double>(m_totalMicros) / 1e6);
    return true;
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions)
        copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    return create(copies);
}

Action* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : m_actions) {
        // Null also when the reverse is not a FiniteTimeAction, which could not be a part here.
        auto* part = dynamic_cast<FiniteTimeAction*>(action->reverse());
        if (!part)
            return nullptr;
        reversed.push_back(part);
    }
    return create(reversed);
}

std::int64_t Spawn::getDurationMicros() const
{
    return m_totalMicros;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Sized afresh at each start, so the same object can run again.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions)
        action->startWithTarget(target);
}

void Spawn::update(float t)
{
    updateElapsed(std::llround(static_cast<double>(t) * static_cast<double>(m_totalMicros)));
}

void Spawn::updateElapsed(std::int64_t elapsedMicros)
{
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i])
            continue;
        const std::int64_t length = m_actions[i]->getDurationMicros();
        // Capped at the part's own length: at 300000, a part of 200000 gets 200000 and is then
        // stopped, while one of 500000 gets 300000.
        m_actions[i]->updateElapsed(std::min(elapsedMicros, length));
        // The update may have led to stop(), which has already stopped the remaining parts; going
        // on would stop this one again.
        if (!m_target)
            return;
        if (elapsedMicros >= length) {
            // Marked before the call, so that a stop() from inside it passes over this part.
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    }
}

void Spawn::stop()
{
    // The second bound covers a stop before the first start, when there are no flags yet.
    for (std::size_t i = 0; i < m_actions.size() && i < m_finished.size(); ++i) {
        if (!m_finished[i]) {
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

}  // namespace platform
