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

// The notice band's width in design units (480 x 800); its height follows the text.
constexpr float kBandWidth = 460.f;
constexpr float kBandPadding = 10.f;
// Opaque, so nothing of the page (its title) shows through the address.
const Color4B kBandColor{40, 40, 40, 255};
// The size of the pages' body text (their explanations and dialogs), drawn at half scale.
constexpr float kTextSize = 38.f;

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
    if (Node* earlier = m_screen->getChildByName(kNoticeName)) {
        earlier->removeFromParent();
    }
    const std::string words = ConfigTable::getInstance()->getValue("url_open_failed", Value()).asString();
    Label* label = Label::createWithSystemFont(words + "\n" + url, "Arial", kTextSize,
                                               Size(2 * (kBandWidth - 2 * kBandPadding), 0.f), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    label->setTextColor(Color4B{255, 255, 255, 255});
    label->setScale(0.5f);
    const Size band(kBandWidth, label->getContentSize().height * 0.5f + 2 * kBandPadding);
    ColorLayer* notice = ColorLayer::create(kBandColor, band.width, band.height);
    // Hangs from just under the window's top edge, however many lines the address takes.
    notice->setAnchorPoint(Vec2(0.5f, 1.f));
    notice->setName(kNoticeName);
    SenceEffects::placeAt(notice, 50, 98);
    SenceEffects::scaleBy(notice, 1, 1);
    label->setPosition(band.width / 2, band.height / 2);
    notice->addChild(label);
    m_screen->addChild(notice, 1000);
    notice->runAction(Sequence::create({DelayTime::create(kNoticeSeconds), RemoveSelf::create()}));
}
