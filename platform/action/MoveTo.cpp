/*
 * Moves along a straight line from the position read at the start. The variant with a fixed end
 * point only works out its offset at the start and inherits the update.
 */
#include "platform/action/MoveTo.h"

#include "platform/scene/Node.h"

namespace platform {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createWithInit<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta)
{
    m_duration = duration;
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

Action* MoveBy::reverse() const
{
    return create(m_duration, Vec2() - m_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
}

void MoveBy::update(float t)
{
    // Computed from the start point, not added to the current position, so a position set
    // elsewhere during the move is overwritten.
    if (m_target)
        m_target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createWithInit<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    m_duration = duration;
    m_end = position;
    return true;
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_end);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Must follow the base call, which sets m_start: from (10, 0) to (30, 0) the offset is (20,
    // 0).
    m_delta = m_end - m_start;
}

}  // namespace platform
