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

// From the top; the sixth and the seventh carry tags 7 and 6.
const MySence::PageButton MySence::kButtons[] = {
    {.titleKey = "my_btn_yjfk",
     .titleSize = 40,
     .y = 80,
     .tag = 1,
     .open = [](MySence&) { fadeTo(CommentSence::createScene()); }},
    {.titleKey = "my_btn_xxzx",
     .titleSize = 40,
     .y = 70,
     .tag = 2,
     .open = [](MySence&) { fadeTo(DelAccountSence::createScene()); }},
    {.titleKey = "my_btn_xxgz",
     .titleSize = 40,
     .y = 60,
     .tag = 3,
     .open = [](MySence&) { fadeTo(XinXiGengZhengSence::createScene()); }},
    {.titleKey = "my_btn_grxxqd",
     .titleSize = 35,
     .y = 50,
     .tag = 4,
     .open = [](MySence&) { fadeTo(MyCollectInfoSence::createScene()); }},
    {.titleKey = "my_btn_sdkgxqd",
     .titleSize = 35,
     .y = 40,
     .tag = 5,
     .open = [](MySence& page) { page.m_webPages.open(sharedSdkListUrl()); }},
    {.titleKey = "my_btn_grxxtsjb",
     .titleSize = 35,
     .y = 30,
     .tag = 7,
     .open = [](MySence& page) { page.m_webPages.open(complaintPageUrl()); }},
    {.titleKey = "my_btn_chtyyszc",
     .titleSize = 35,
     .y = 20,
     .tag = 6,
     .open = [](MySence&) { fadeTo(CheHuiYszcSence::createScene()); }},
};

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
    // Host and file name both come from the settings at the moment of the tap, so a changed
    // setting takes effect without rebuilding the page.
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
    const int tag = static_cast<Node*>(sender)->getTag();
    for (const PageButton& button : kButtons) {
        if (button.tag == tag) {
            button.open(*this);
            return;
        }
    }
}

void MySence::keyback()
{
    playClick();
    flipTo(MenuSence::createScene());
}
