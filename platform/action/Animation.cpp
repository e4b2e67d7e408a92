/*
 * Builds the list of frame slots, holding a reference to each non-null frame from the moment it is
 * added until the animation is destroyed.
 */
#include "platform/action/Animation.h"

#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

Animation* Animation::create()
{
    return createWithInit<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops)
{
    Animation* animation = create();
    if (!animation)
        return nullptr;
    // Nulls are passed on too, since the slot count sets the length: four slots, one of them null,
    // at 0.25 s each still last 1 s.
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

Animation::~Animation()
{
    for (SpriteFrame* frame : m_frames)
        if (frame)
            frame->release();
}

void Animation::addSpriteFrameWithFile(const std::string& name)
{
    addSpriteFrame(SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(name)));
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // Balanced by the release in the destructor.
    if (frame)
        frame->retain();
    m_frames.push_back(frame);
}

}  // namespace platform
