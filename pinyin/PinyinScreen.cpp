#include "pinyin/PinyinScreen.h"

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/scene/Sprite.h"
#include "shell/ScreenListeners.h"
#include "shell/SenceEffects.h"

using namespace platform;

void PinyinScreen::changeTo(Scene* scene, SceneChangeKind kind)
{
    changeScene(scene, kind, 1.f);
}

bool PinyinScreen::initScreen(bool stopMusic)
{
    if (!Layer::init())
        return false;
    beginScreen(stopMusic ? MusicOnEntry::Stop : MusicOnEntry::Keep);
    winSize = Director::getInstance()->getWinSize();
    return true;
}

Sprite* PinyinScreen::addPicture(const std::string& picture, float xPercent, float yPercent, float fx, float fy, int z)
{
    Sprite* sprite = Sprite::create(picture);
    SenceEffects::placeAt(sprite, xPercent, yPercent);
    SenceEffects::scaleBy(sprite, fx, fy);
    addChild(sprite, z);
    return sprite;
}

bool PinyinScreen::hits(const Node* node, const Touch* touch) const
{
    // The touch is turned into this layer's coordinates, so the node's box must be in them as
    // well, as it is for direct children such as those addPicture adds.
    return node && node->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void PinyinScreen::listen(const std::function<void(Touch*)>& began, const std::function<void(Touch*)>& ended,
                          const std::function<void()>& back)
{
    listenToTouchesAndBack(
        this,
        [began](Touch* t, Event*) {
            if (began)
                began(t);
            return true;
        },
        [ended](Touch* t, Event*) {
            if (ended)
                ended(t);
        },
        [back] {
            if (back)
                back();
        });
}
