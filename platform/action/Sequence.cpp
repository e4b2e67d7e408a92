/*
 * Chains actions on one timeline counted in whole microseconds. init retains the parts and fixes
 * where each begins; startWithTarget puts the cursor back on the first part; update turns a
 * fraction of the whole into microseconds for updateElapsed, which starts, feeds and stops the
 * parts in turn. The cursor moves forward until the next startWithTarget, so a finished part is
 * not run again when time goes back.
 */
#include "platform/action/Sequence.h"

#include <cmath>

namespace platform {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWithInit<Sequence>(actions);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence::~Sequence()
{
    for (FiniteTimeAction* action : m_actions)
        action->release();
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    m_totalMicros = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        m_actions.push_back(action);
        // The start is the sum of the lengths before it: parts of 0.5 s and 0.25 s start at 0 and
        // 500000, and the total is 750000.
        m_starts.push_back(m_totalMicros);
        m_totalMicros += action->getDurationMicros();
    }
    m_duration = static_cast<float>(static_cast<double>(m_totalMicros) / 1e6);
    return true;
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    // Cloning the parts too keeps the copy from sharing their running state; the cursor is not
    // carried over.
    for (FiniteTimeAction* action : m_actions)
        copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    return create(copies);
}

Action* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        // The cast gives null both for a part without a reverse and for a reverse that is no
        // FiniteTimeAction, so one check covers both.
        auto* part = dynamic_cast<FiniteTimeAction*>((*it)->reverse());
        if (!part)
            return nullptr;
        reversed.push_back(part);
    }
    return create(reversed);
}

std::int64_t Sequence::getDurationMicros() const
{
    return m_totalMicros;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_next = 0;
    m_nextStarted = false;
}

void Sequence::update(float t)
{
    // Worked out in double because a float holds whole numbers exactly only up to 16777216, under
    // 17 seconds of microseconds.
    updateElapsed(std::llround(static_cast<double>(t) * static_cast<double>(m_totalMicros)));
}

void Sequence::updateElapsed(std::int64_t elapsedMicros)
{
    Node* target = m_target;
    // One call may pass several parts. With lengths 500000 and 250000, a first call at 600000
    // gives part one its full 500000, stops it, then starts part two and gives it 100000. A part
    // of length 0 starts and ends in the same call.
    while (m_next < m_actions.size()) {
        FiniteTimeAction* part = m_actions[m_next];
        const std::int64_t start = m_starts[m_next];
        const std::int64_t length = part->getDurationMicros();
        if (elapsedMicros < start)
            return;
        if (!m_nextStarted) {
            part->startWithTarget(target);
            m_nextStarted = true;
        }
        if (elapsedMicros < start + length) {
            part->updateElapsed(elapsedMicros - start);
            return;
        }
        // Passing the exact length lets the part reach its end state however late the frame comes.
        part->updateElapsed(length);
        // A part's callback may have stopped this sequence (its node removed).
        if (!m_target)
            return;
        part->stop();
        ++m_next;
        m_nextStarted = false;
    }
}

void Sequence::stop()
{
    if (m_next < m_actions.size() && m_nextStarted) {
        // Cleared before the call, so that a stop() coming back in from the part does not stop it
        // twice.
        m_nextStarted = false;
        m_actions[m_next]->stop();
    }
    ActionInterval::stop();
}

}  // namespace platform
