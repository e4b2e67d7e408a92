/*
 * Drives a percentage linearly between two values on nodes that also implement the progress
 * interface. The start value is either given or, in the second class, read from the target at each
 * start.
 */
#include "platform/action/ProgressTo.h"

#include "platform/action/ProgressTarget.h"
#include "platform/scene/Node.h"

namespace platform {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage)
{
    return createWithInit<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage)
{
    m_duration = duration;
    m_from = fromPercentage;
    m_to = toPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const
{
    return create(m_duration, m_from, m_to);
}

Action* ProgressFromTo::reverse() const
{
    return create(m_duration, m_to, m_from);
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Gives null for a null target or a node of another kind, and update then does nothing.
    m_progress = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t)
{
    // From 20 to 80, t = 0.5 sets 50.
    if (m_progress && m_target)
        m_progress->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage)
{
    return createWithInit<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage)
{
    // The 0 only fills the start value until startWithTarget reads the real one.
    return ProgressFromTo::init(duration, 0.f, percentage);
}

ProgressTo* ProgressTo::clone() const
{
    return create(m_duration, m_to);
}

void ProgressTo::startWithTarget(Node* target)
{
    ProgressFromTo::startWithTarget(target);
    // A target that shows no percentage leaves m_from as it was, which is harmless as update skips
    // it.
    if (m_progress)
        m_from = m_progress->getPercentage();
}

}  // namespace platform
