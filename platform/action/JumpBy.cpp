/*
 * Adds a parabolic lift to a straight move. The position is worked out afresh from the start point
 * on each update, so errors do not build up. The variant with a fixed end point turns it into an
 * offset once the start is known, then shares the same update.
 */
#include "platform/action/JumpBy.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned jumps)
{
    return createWithInit<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, unsigned jumps)
{
    m_duration = duration;
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return true;
}

JumpBy* JumpBy::clone() const
{
    return create(m_duration, m_delta, m_height, m_jumps);
}

Action* JumpBy::reverse() const
{
    // Only the offset is negated; the hops still go the same way.
    return create(m_duration, Vec2() - m_delta, m_height, m_jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
}

void JumpBy::update(float t)
{
    if (!m_target)
        return;
    // Each hop is a parabola through 0 at its start and end, `height` at its middle.
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    // With 2 jumps, t = 0.25 gives hop 0.5 and the full height. From t = 1 on the lift is zero, so
    // the move ends on the line.
    const float lift = t >= 1.f ? 0.f : m_height * 4.f * hop * (1.f - hop);
    m_target->setPosition(m_start + Vec2(m_delta.x * t, m_delta.y * t + lift));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, unsigned jumps)
{
    return createWithInit<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, unsigned jumps)
{
    // The offset stays zero until the start, when the target's position is known.
    JumpBy::init(duration, Vec2(), height, jumps);
    m_end = position;
    return true;
}

JumpTo* JumpTo::clone() const
{
    return create(m_duration, m_end, m_height, m_jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

}  // namespace platform
