/*
 * Turns the target linearly from the rotation read at the start. The variant with a fixed end
 * angle reduces the difference to at most half a turn at the start, then uses the inherited
 * update.
 */
#include "platform/action/RotateTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

RotateBy* RotateBy::create(float duration, float deltaDegrees)
{
    return createWithInit<RotateBy>(duration, deltaDegrees);
}

bool RotateBy::init(float duration, float deltaDegrees)
{
    m_duration = duration;
    m_delta = deltaDegrees;
    return true;
}

RotateBy* RotateBy::clone() const
{
    return create(m_duration, m_delta);
}

Action* RotateBy::reverse() const
{
    return create(m_duration, -m_delta);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getRotation() : 0.f;
}

void RotateBy::update(float t)
{
    if (m_target)
        m_target->setRotation(m_start + m_delta * t);
}

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createWithInit<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    m_duration = duration;
    m_end = degrees;
    return true;
}

RotateTo* RotateTo::clone() const
{
    return create(m_duration, m_end);
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    // fmod keeps the sign and drops whole turns, leaving a value between -360 and 360. From 350 to
    // 10 it is -340, which becomes 20; from 10 to 350 it is 340, which becomes -20. Exactly half a
    // turn keeps its direction.
    float delta = std::fmod(m_end - m_start, 360.f);
    if (delta > 180.f)
        delta -= 360.f;
    if (delta < -180.f)
        delta += 360.f;
    // The final rotation is start plus delta, so going from 350 to 10 ends at 370, the same
    // direction but not the same number.
    m_delta = delta;
}

}  // namespace platform
