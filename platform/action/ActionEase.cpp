/*
 * Wraps an interval action and hands it a reshaped progress value, while the wrapper keeps the
 * time and takes over the inner duration. Start and stop are passed on to the inner action. init
 * must have succeeded before either, or update, is called, since they use the inner action without
 * a null test.
 */
#include "platform/action/ActionEase.h"

#include <cmath>

namespace platform {

ActionEase::~ActionEase()
{
    if (m_inner)
        m_inner->release();
}

bool ActionEase::init(ActionInterval* action, float rate)
{
    if (!action)
        return false;
    action->retain();
    m_inner = action;
    m_rate = rate;
    m_duration = action->getDuration();
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float t)
{
    // The end is passed as exactly 1, so rounding in pow cannot leave the inner action short of
    // its final state.
    m_inner->update(t >= 1.f ? 1.f : ease(t));
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseIn>(action, rate);
}

EaseIn* EaseIn::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate);
}

float EaseIn::ease(float t) const
{
    return std::pow(t, m_rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseOut>(action, rate);
}

EaseOut* EaseOut::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate);
}

float EaseOut::ease(float t) const
{
    return std::pow(t, 1.f / m_rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseInOut>(action, rate);
}

EaseInOut* EaseInOut::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate);
}

float EaseInOut::ease(float t) const
{
    // With rate 2, t 0.25 gives 0.5 * 0.5^2 = 0.125 and t 0.75 gives 1 - 0.125 = 0.875; the halves
    // mirror each other and meet at 0.5.
    const float doubled = t * 2.f;
    if (doubled < 1.f)
        return 0.5f * std::pow(doubled, m_rate);
    return 1.f - 0.5f * std::pow(2.f - doubled, m_rate);
}

}  // namespace platform
