#include "usercentre/MySence.h"

#include "platform/base/Ref.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Settings.h"
#include "shell/MenuSence.h"
#include "shell/SenceScene.h"
#include "shell/UrlJoin.h"
#include "usercentre/CheHuiYszcSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/DelAccountSence.h"
#include "usercentre/MyCollectInfoSence.h"
#include "usercentre/XinXiGengZhengSence.h"

using namespace platform;

namespace {

struct PageButton {
    const char* titleKey;
    float titleSize;
    float y;
    int tag;
};

// From the top; the sixth and the seventh carry tags 7 and 6.
const PageButton kButtons[] = {
    {"my_btn_yjfk", 40, 80, 1},     {"my_btn_xxzx", 40, 70, 2},     {"my_btn_xxgz", 40, 60, 3},
    {"my_btn_grxxqd", 35, 50, 4},   {"my_btn_sdkgxqd", 35, 40, 5},  {"my_btn_grxxtsjb", 35, 30, 7},
    {"my_btn_chtyyszc", 35, 20, 6},
};

}  // namespace

Scene* MySence::createScene()
{
    return SenceScene::holding(create());
}

MySence* MySence::create()
{
    return createWithInit<MySence>();
}

bool MySence::init()
{
    if (!UserCentreLayer::init()) {
        return false;
    }
    addPicture("my_bg.png", 50, 50, 1, -1);
    backControl = addPicture("btn_fallback4.png", 10, 7, 1, 0);
    for (const PageButton& button : kButtons) {
        addButton("my_btn_bg.png", button.titleKey, button.titleSize, 50, button.y, 0.5f, button.tag);
    }
    listenToTouchesAndKeys();
    return true;
}

std::string MySence::sharedSdkListUrl()
{
    const Settings* settings = Settings::getInstance();
    return joinUrl(settings->getPolicyHostBaseUrl(), "/html/sdk_collect/" + settings->getSharedSdkListFile());
}

std::string MySence::complaintPageUrl()
{
    return joinUrl(Settings::getInstance()->getPolicyHostBaseUrl(), "/html/grxx_tsjb/grxx_tsjb.html");
}

void MySence::onButtonClicked(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED) {
        return;
    }
    playClickIfSoundOn();
    switch (static_cast<Node*>(sender)->getTag()) {
    case 1:
        fadeTo(CommentSence::createScene());
        break;
    case 2:
        fadeTo(DelAccountSence::createScene());
        break;
    case 3:
        fadeTo(XinXiGengZhengSence::createScene());
        break;
    case 4:
        fadeTo(MyCollectInfoSence::createScene());
        break;
    case 5:
        m_webPages.open(sharedSdkListUrl());
        break;
    case 6:
        fadeTo(CheHuiYszcSence::createScene());
        break;
    case 7:
        m_webPages.open(complaintPageUrl());
        break;
    default:
        break;
    }
}

void MySence::keyback()
{
    playClick();
    flipTo(MenuSence::createScene());
}
