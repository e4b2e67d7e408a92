/*
 * Supplies the building blocks of a card screen: set-up, placing by window percentage, and input.
 * initScreen has to succeed first, because at() and the ratio helpers read the winSize it takes.
 * The add helpers create a node, set it up, attach it to the given parent or else to the layer,
 * and return it for further changes.
 */
#include "cards/CardScreen.h"

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/Button.h"
#include "shell/SenceEffects.h"

using platform::Vec2;

bool CardScreen::initScreen()
{
    // On failure nothing else has happened yet: the music plays on and winSize and config are not
    // set.
    if (!Layer::init())
        return false;
    beginScreen(MusicOnEntry::Stop);
    winSize = platform::Director::getInstance()->getWinSize();
    config = platform::ConfigTable::getInstance();
    return true;
}

Vec2 CardScreen::at(float xPercent, float yPercent) const
{
    // In a 480 x 800 window, at(50, 7) gives (240, 56). The result is measured from the window's
    // size, so a child of a smaller parent needs a position worked out from that parent.
    return Vec2(winSize.width * xPercent / 100.f, winSize.height * yPercent / 100.f);
}

platform::ui::Button* CardScreen::addButton(const std::string& picture, const Vec2& position, float scaleX,
                                            float scaleY, int tag, const ButtonHandler& handler, platform::Node* parent)
{
    auto* button = platform::ui::Button::create(picture);
    button->setPosition(position);
    button->setScale(scaleX, scaleY);
    button->setTag(tag);
    // The handler receives the touch type with the sender, so a handler meant to act once per tap
    // must pick out one type, such as ENDED.
    button->addTouchEventListener(handler);
    (parent ? parent : this)->addChild(button);
    return button;
}

platform::Sprite* CardScreen::addPicture(const std::string& picture, const Vec2& position, float scaleX, float scaleY,
                                         int z, platform::Node* parent)
{
    auto* sprite = platform::Sprite::create(picture);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    (parent ? parent : this)->addChild(sprite, z);
    return sprite;
}

platform::Label* CardScreen::addLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                      const Vec2& position, float scaleX, float scaleY, platform::Node* parent)
{
    auto* label = platform::Label::createWithSystemFont(text, "Arial", fontSize);
    label->setTextColor(platform::Color4B{color.r, color.g, color.b, 255});
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(position);
    label->setScale(scaleX, scaleY);
    (parent ? parent : this)->addChild(label);
    return label;
}

void CardScreen::listen(const std::function<bool(platform::Touch*)>& began, const std::function<void()>& back)
{
    auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
    auto* touch = platform::EventListenerTouchOneByOne::create();
    // The callback is copied into the listener, so the caller's function object may go out of
    // scope after listen returns.
    touch->onTouchBegan = [began](platform::Touch* t, platform::Event*) { return began ? began(t) : true; };
    touch->onTouchMoved = [](platform::Touch*, platform::Event*) {};
    touch->onTouchEnded = [](platform::Touch*, platform::Event*) {};
    touch->onTouchCancelled = [](platform::Touch*, platform::Event*) {};
    dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
    auto* keys = platform::EventListenerKeyboard::create();
    keys->onKeyReleased = [back](platform::KeyCode key, platform::Event*) {
        // Acts on release, for the back key alone; an empty `back` leaves the key without effect.
        if (key == platform::KeyCode::BACK && back)
            back();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void CardScreen::scaleOnce(platform::Node* node, float f)
{
    SenceEffects::scaleOnce(node, f);
}
