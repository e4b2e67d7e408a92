/*
 * Blends opacity linearly from the value read at the start to a fixed end value. The fade-in and
 * fade-out variants reuse this with the end set to 255 or 0, so they too begin at the current
 * opacity, not at the opposite extreme.
 */
#include "platform/action/FadeTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createWithInit<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    m_duration = duration;
    m_to = opacity;
    return true;
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_to);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t)
{
    if (!m_target)
        return;
    const float value = static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * t;
    // Rounds instead of truncating: halfway from 0 to 255 is 127.5, which becomes 128.
    m_target->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration)
{
    return createWithInit<FadeIn>(duration, std::uint8_t{255});
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

// Goes to zero from whatever opacity the target then has, not back to the one before the fade.
Action* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

FadeOut* FadeOut::create(float duration)
{
    return createWithInit<FadeOut>(duration, std::uint8_t{0});
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

Action* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

}  // namespace platform
