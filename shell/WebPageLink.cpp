/*
 * Passes an address to the URL opener and, when the result is a failure and the link still exists,
 * puts a timed notice band on the screen.
 */
#include "shell/WebPageLink.h"

#include "platform/action/DelayTime.h"
#include "platform/action/InstantActions.h"
#include "platform/action/Sequence.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Label.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/UrlOpener.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

// The notice band in design units (480 x 800), near the top of the window.
const Size kBand(460.f, 90.f);

}  // namespace

void WebPageLink::open(const std::string& url)
{
    // The callback holds this weak link and its own copy of the address, not a bare this; once the
    // object is destroyed, lock() gives null and the result is dropped.
    std::weak_ptr<WebPageLink*> self = m_self;
    UrlOpener::getInstance()->openURL(url, [self, url](bool opened) {
        std::shared_ptr<WebPageLink*> link = self.lock();
        if (link && !opened) {
            (*link)->showNotice(url);
        }
    });
}

void WebPageLink::showNotice(const std::string& url)
{
    // Found by name, so at most one notice stands and its time starts afresh with each failure.
    if (Node* earlier = m_screen->getChildByName(kNoticeName)) {
        earlier->removeFromParent();
    }
    ColorLayer* band = ColorLayer::create(Color4B{40, 40, 40, 230}, kBand.width, kBand.height);
    band->setAnchorPoint(Vec2(0.5f, 0.5f));
    band->setName(kNoticeName);
    SenceEffects::placeAt(band, 50, 91);
    SenceEffects::scaleBy(band, 1, 1);
    const std::string words = ConfigTable::getInstance()->getValue("url_open_failed", Value()).asString();
    // Laid out at double size and halved below: the box of 900 x 170 shows as 450 x 85, inside the
    // 460 x 90 band.
    Label* label = Label::createWithSystemFont(words + "\n" + url, "Arial", 26,
                                               Size(2 * kBand.width - 20, 2 * kBand.height - 10),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setTextColor(Color4B{255, 255, 255, 255});
    label->setScale(0.5f);
    label->setPosition(kBand.width / 2, kBand.height / 2);
    band->addChild(label);
    m_screen->addChild(band, 1000);
    band->runAction(Sequence::create({DelayTime::create(kNoticeSeconds), RemoveSelf::create()}));
}
