/*
 * Builds a page with two buttons and uses the tags given to them in init() to pick the next scene
 * when one is released. Leaving by the back control or the back key ends in keyback() instead.
 */
#include "usercentre/XinXiGengZhengSence.h"

#include "platform/base/Ref.h"
#include "platform/scene/Sprite.h"
#include "shell/SenceScene.h"
#include "usercentre/AccountUpdateSence.h"
#include "usercentre/AccountUpdateTsjbSence.h"
#include "usercentre/MySence.h"

using namespace platform;

Scene* XinXiGengZhengSence::createScene()
{
    return SenceScene::holding(create());
}

XinXiGengZhengSence* XinXiGengZhengSence::create()
{
    return createWithInit<XinXiGengZhengSence>();
}

bool XinXiGengZhengSence::init()
{
    // Must come first: the helpers below rely on the window size and text table it prepares.
    if (!UserCentreLayer::init()) {
        return false;
    }
    addPicture("comment_bg.png", 50, 50, 1, -1);
    // Kept in the shared field because the base class hit-tests it when a touch begins.
    backControl = addPicture("btn_fallback4.png", 10, 7, 1, 0);
    addPicture("comment_update_title.png", 50, 80, 0.5f, 0);
    addLabel(text("update_acount_content"), {44, Color3B{0, 0, 0}, Size(800, 400)}, 50, 60.5f);
    addButton("my_btn_bg.png", "update_acount_btn_yjfk", 40, 50, 55, 0.5f, 1);
    addButton("my_btn_bg.png", "update_acount_btn_tsjb", 40, 50, 45, 0.5f, 2);
    listenToTouchesAndKeys();
    return true;
}

void XinXiGengZhengSence::onButtonClicked(Ref* sender, ui::Widget::TouchEventType type)
{
    // One press sends several events; acting only on ENDED starts a single transition.
    if (type != ui::Widget::TouchEventType::ENDED) {
        return;
    }
    playClickIfSoundOn();
    // Tags must match those passed to addButton: 1 opens AccountUpdateSence, 2
    // AccountUpdateTsjbSence.
    const int tag = static_cast<Node*>(sender)->getTag();
    if (tag == 1) {
        fadeTo(AccountUpdateSence::createScene());
    } else if (tag == 2) {
        fadeTo(AccountUpdateTsjbSence::createScene());
    }
}

void XinXiGengZhengSence::keyback()
{
    playClick();
    flipTo(MySence::createScene());
}
