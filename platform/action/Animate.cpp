/*
 * Plays an animation on a sprite by turning elapsed microseconds into a frame index. Start
 * remembers the sprite's texture and rectangle, updates change the frame when the index changes,
 * and stop puts the original back if the animation asks for it. A target that is not a sprite is
 * accepted, but nothing is drawn on it.
 */
#include "platform/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "platform/action/Animation.h"
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

Animate* Animate::create(Animation* animation)
{
    return createWithInit<Animate>(animation);
}

Animate::~Animate()
{
    forgetOriginal();
    if (m_animation)
        m_animation->release();
}

bool Animate::init(Animation* animation)
{
    if (!animation)
        return false;
    animation->retain();
    m_animation = animation;
    m_duration = animation->getDuration() * static_cast<float>(animation->getLoops());
    return true;
}

Animate* Animate::clone() const
{
    return create(m_animation);
}

void Animate::forgetOriginal()
{
    if (m_originalTexture)
        m_originalTexture->release();
    m_originalTexture = nullptr;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    // No index equals -1, so the first update after a start sets a frame.
    m_shown = -1;
    forgetOriginal();
    if (m_sprite) {
        m_originalTexture = m_sprite->getTexture();
        if (m_originalTexture)
            m_originalTexture->retain();
        m_originalRect = m_sprite->getTextureRect();
    }
}

void Animate::update(float t)
{
    // Progress is turned back into microseconds, so both ways of updating share the same integer
    // arithmetic.
    updateElapsed(std::llround(static_cast<double>(t) * static_cast<double>(getDurationMicros())));
}

void Animate::updateElapsed(std::int64_t elapsedMicros)
{
    const auto& frames = m_animation->getFrames();
    if (!m_sprite || !m_target || frames.empty())
        return;
    const auto count = static_cast<std::int64_t>(frames.size());
    const std::int64_t total = count * static_cast<std::int64_t>(std::max(1u, m_animation->getLoops()));
    const std::int64_t slot = toMicros(m_animation->getDelayPerUnit());
    // With 4 frames, 2 loops and a 0.1 s delay, total is 8 and slot 100000: at 650000 the index is
    // 6, shown as frame 6 % 4 = 2. At 800000 the division gives 8, capped to 7 to stay on the last
    // frame. A zero delay goes straight there.
    const std::int64_t index = slot > 0 ? std::min(elapsedMicros / slot, total - 1) : total - 1;
    if (index == m_shown)
        return;
    m_shown = index;
    if (SpriteFrame* frame = frames[static_cast<std::size_t>(index % count)])
        m_sprite->setSpriteFrame(frame);
}

void Animate::stop()
{
    // Must run before the sprite and target are cleared; a second stop finds no sprite and
    // restores nothing.
    if (m_sprite && m_target && m_animation->getRestoreOriginalFrame()) {
        m_sprite->setTexture(m_originalTexture);
        if (m_originalTexture)
            m_sprite->setTextureRect(m_originalRect);
    }
    m_sprite = nullptr;
    forgetOriginal();
    ActionInterval::stop();
}

}  // namespace platform
