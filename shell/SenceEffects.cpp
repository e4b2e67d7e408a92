#include "shell/SenceEffects.h"

#include <cstdio>
#include <cstdlib>

#include "platform/action/Animate.h"
#include "platform/action/Animation.h"
#include "platform/action/Blink.h"
#include "platform/action/InstantActions.h"
#include "platform/action/Repeat.h"
#include "platform/action/RotateTo.h"
#include "platform/action/ScaleTo.h"
#include "platform/action/Sequence.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"

using namespace platform;

float SenceEffects::scaleX()
{
    return Director::getInstance()->getWinSize().width / 480.f;
}

float SenceEffects::scaleY()
{
    return Director::getInstance()->getWinSize().height / 800.f;
}

void SenceEffects::placeAt(Node* node, float xPercent, float yPercent)
{
    const Size win = Director::getInstance()->getWinSize();
    // In a 480 x 800 window, (50, 42) becomes (240, 336).
    node->setPosition(win.width * xPercent / 100.f, win.height * yPercent / 100.f);
}

void SenceEffects::scaleBy(Node* node, float fx, float fy)
{
    // The axes scale separately, so a picture stretches when the window's shape differs from the
    // design: 720 x 1600 gives factors of 1.5 and 2.
    node->setScale(scaleX() * fx, scaleY() * fy);
}

void SenceEffects::scaleOnce(Node* node, float f)
{
    // Setting the scale first gives the pulse a fixed starting point, as the scale-by multiplies
    // whatever scale the node has.
    scaleBy(node, f, f);
    ScaleBy* pulse = ScaleBy::create(0.05f, 1.2f);
    node->runAction(Sequence::create({pulse, static_cast<FiniteTimeAction*>(pulse->reverse())}));
}

void SenceEffects::pulseForever(Node* node)
{
    ScaleBy* grow = ScaleBy::create(0.6f, 1.1f);
    auto* shrink = static_cast<FiniteTimeAction*>(grow->reverse());
    node->runAction(RepeatForever::create(Sequence::create({grow, shrink})));
}

void SenceEffects::turnForever(Node* node, float seconds)
{
    // Each round adds 180 degrees to the current angle, so a full turn takes twice `seconds`.
    node->runAction(RepeatForever::create(RotateBy::create(seconds, 180.f)));
}

void SenceEffects::blinkForever(Node* node)
{
    node->runAction(RepeatForever::create(Blink::create(1.f, 2)));
}

Animation* SenceEffects::numberedFrames(char* buf, std::size_t bufSize, const char* prefix, int count, float delay,
                                        bool restoreOriginalFrame)
{
    Animation* animation = Animation::create();
    for (int n = 1; n <= count; ++n) {
        // The buffer is overwritten for each picture and ends up holding the last name, so it must
        // not contain anything the caller still needs.
        std::snprintf(buf, bufSize, "%s%d%s", prefix, n, ".png");
        animation->addSpriteFrameWithFile(buf);
    }
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(restoreOriginalFrame);
    return animation;
}

namespace {

Sprite* firstFrameSprite(Node* parent, char* buf, std::size_t bufSize, const char* prefix, int xPercent, int yPercent,
                         float scale)
{
    std::snprintf(buf, bufSize, "%s%d%s", prefix, 1, ".png");
    Sprite* sprite = Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey(buf));
    SenceEffects::placeAt(sprite, static_cast<float>(xPercent), static_cast<float>(yPercent));
    SenceEffects::scaleBy(sprite, scale, scale);
    parent->addChild(sprite, 3);
    return sprite;
}

}  // namespace

Sprite* SenceEffects::runAnimOnce(Node* parent, char* buf, std::size_t bufSize, const char* prefix, int frameCount,
                                  int xPercent, int yPercent, float scale, float delay)
{
    Sprite* sprite = firstFrameSprite(parent, buf, bufSize, prefix, xPercent, yPercent, scale);
    Animation* frames = numberedFrames(buf, bufSize, prefix, frameCount, delay, false);
    // The sprite leaves its parent after the last frame, so the returned pointer is only good
    // while the animation plays unless the caller retains it: 8 frames at 0.1 s give 0.8 s.
    sprite->runAction(Sequence::create({Animate::create(frames), RemoveSelf::create()}));
    return sprite;
}

Sprite* SenceEffects::runAnimRepeatForever(Node* parent, char* buf, std::size_t bufSize, const char* prefix,
                                           int frameCount, int xPercent, int yPercent, float scale, float delay)
{
    Sprite* sprite = firstFrameSprite(parent, buf, bufSize, prefix, xPercent, yPercent, scale);
    Animation* frames = numberedFrames(buf, bufSize, prefix, frameCount, delay, true);
    sprite->runAction(RepeatForever::create(Animate::create(frames)));
    return sprite;
}

int SenceEffects::rangeRandom(int low, int high)
{
    if (high < low) {
        return low;
    }
    // Both ends are included: for 3 to 7 the remainder of 5 is 0 to 4, and adding 3 gives 3 to 7.
    return std::rand() % (high - low + 1) + low;
}
