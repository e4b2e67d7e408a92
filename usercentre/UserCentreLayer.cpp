#include "usercentre/UserCentreLayer.h"

#include "shell/SceneChange.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/Button.h"
#include "shell/ScreenListeners.h"
#include "shell/SenceEffects.h"

using namespace platform;

bool UserCentreLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    beginScreen(MusicOnEntry::Stop);
    winSize = Director::getInstance()->getWinSize();
    config = ConfigTable::getInstance();
    return true;
}

std::string UserCentreLayer::text(const char* key) const
{
    return config->getValue(key, Value()).asString();
}

Sprite* UserCentreLayer::addPicture(const std::string& name, float x, float y, float scale, int z)
{
    Sprite* sprite = Sprite::createWithTexture(TextureCache::getInstance()->addImage(name));
    SenceEffects::placeAt(sprite, x, y);
    SenceEffects::scaleBy(sprite, scale, scale);
    addChild(sprite, z);
    return sprite;
}

Label* UserCentreLayer::addLabel(const std::string& value, const PageLabelStyle& style, float x, float y)
{
    Label* label = Label::createWithSystemFont(value, "Arial", style.fontSize, style.box, TextHAlignment::LEFT,
                                               TextVAlignment::TOP);
    label->setTextColor(Color4B{style.color.r, style.color.g, style.color.b, 255});
    SenceEffects::placeAt(label, x, y);
    // The half scale means a font size of 40 shows as 20 design units, and a box 800 wide covers
    // 400.
    SenceEffects::scaleBy(label, 0.5f, 0.5f);
    addChild(label, 0);
    return label;
}

ui::Button* UserCentreLayer::addButton(const std::string& picture, const char* titleKey, float titleSize, float x,
                                       float y, float scale, int tag)
{
    ui::Button* button = ui::Button::create(picture, "", "");
    // A null key leaves the button untitled, and titleSize is then ignored.
    if (titleKey) {
        button->setTitleText(text(titleKey));
        button->setTitleFontSize(titleSize);
    }
    SenceEffects::placeAt(button, x, y);
    SenceEffects::scaleBy(button, scale, scale);
    button->setTag(tag);
    // The call is virtual, so the page's own override receives the event along with its phase;
    // filtering the phases is left to that override.
    button->addTouchEventListener(
        [this](Ref* sender, ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
    addChild(button, 0);
    return button;
}

void UserCentreLayer::listenToTouchesAndKeys()
{
    listenToTouchesAndBack(
        this,
        [this](Touch* touch, Event*) {
            onTouchBegan(touch);
            // True is returned wherever the touch falls, even when it missed the back control.
            return true;
        },
        {}, [this] { onBackKey(); });
}

bool UserCentreLayer::hits(const Node* node, const Vec2& windowPoint) const
{
    // The null test comes first so that pages without a back control can share the touch path. A
    // bounding box is given in the parent's space, so the point is converted to this layer's
    // space, which is right only for the layer's direct children.
    return node && node->getBoundingBox().containsPoint(convertToNodeSpace(windowPoint));
}

void UserCentreLayer::fadeTo(Scene* scene)
{
    changeScene(scene, SceneChangeKind::Fade, 1.f);
}

void UserCentreLayer::flipTo(Scene* scene)
{
    changeScene(scene, SceneChangeKind::FlipX, 1.f);
}

// Does nothing by default, so a page without buttons need not override it.
void UserCentreLayer::onButtonClicked(Ref*, ui::Widget::TouchEventType) {}

void UserCentreLayer::onTouchBegan(Touch* touch)
{
    if (hits(backControl, touch->getLocation())) {
        keyback();
    }
}

void UserCentreLayer::onBackKey()
{
    keyback();
}
