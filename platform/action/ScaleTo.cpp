/*
 * Blends the two scale axes separately from the values read at the start to the end values. For
 * the variant that scales by factors, the end values are worked out at each start, so running it
 * again multiplies the scale again.
 */
#include "platform/action/ScaleTo.h"

#include "platform/scene/Node.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createWithInit<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    m_duration = duration;
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Without a target the earlier start values stay, and update does nothing.
    if (target) {
        m_startX = target->getScaleX();
        m_startY = target->getScaleY();
    }
}

void ScaleTo::update(float t)
{
    if (m_target)
        m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return createWithInit<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY)
{
    m_duration = duration;
    m_factorX = factorX;
    m_factorY = factorY;
    return true;
}

ScaleBy* ScaleBy::clone() const
{
    return create(m_duration, m_factorX, m_factorY);
}

Action* ScaleBy::reverse() const
{
    // Its inverse would be a division by zero, and a scale of zero cannot be multiplied back.
    if (m_factorX == 0.f || m_factorY == 0.f)
        return nullptr;
    // A factor of 4 is undone by 0.25.
    return create(m_duration, 1.f / m_factorX, 1.f / m_factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Must follow the base call, which reads the start scale: a scale of 2 with factor 3 ends at 6
    // and passes 4 halfway.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

}  // namespace platform
