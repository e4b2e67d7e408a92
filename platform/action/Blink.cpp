/*
 * Hides and shows the target by where the progress falls within equal slices, one per blink. The
 * visibility found at the start is remembered and put back by stop, so the last update need not
 * leave the right state.
 */
#include "platform/action/Blink.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

Blink* Blink::create(float duration, unsigned blinks)
{
    return createWithInit<Blink>(duration, blinks);
}

bool Blink::init(float duration, unsigned blinks)
{
    // Zero would make the slice in update a division by zero.
    if (blinks == 0)
        return false;
    m_duration = duration;
    m_blinks = blinks;
    return true;
}

Blink* Blink::clone() const
{
    return create(m_duration, m_blinks);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_originalVisible = target ? target->isVisible() : true;
}

void Blink::update(float t)
{
    if (!m_target)
        return;
    // Each blink: the first half hidden, the second half shown.
    const float slice = 1.f / static_cast<float>(m_blinks);
    // With 2 blinks a slice is 0.5: t = 0.2 is in the hidden half, t = 0.3 in the shown one.
    const float within = std::fmod(t, slice);
    m_target->setVisible(within > slice / 2.f);
}

void Blink::stop()
{
    if (m_target)
        m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace platform
