/*
 * Pages through cards by replacing the whole scene: a layer shows one card, and moving on asks the
 * module for a new scene with another id. A scene calls initCard first, builds its layout and then
 * calls startCard, which reads the card aloud and starts the one-second tick. The card number and
 * the auto-play flag sit behind the module's pointers and pass from layer to layer, while
 * currentCardId and tickCount belong to one layer.
 */
#include "cards/CardPagingSence.h"

#include "cards/WordCardModule.h"
#include "cards/WordCardModuleProfile.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "shell/GateSence.h"
#include "store/SqliteManager.h"

using platform::Vec2;

namespace {

constexpr const char* autoPlayKey = "autoPlay";

}  // namespace

CardPagingSence::CardPagingSence(const WordCardModule& module) : module(module) {}

// Defined here because the header only forward-declares SqliteManager, and unique_ptr needs the
// full type to delete it.
CardPagingSence::~CardPagingSence() = default;

bool CardPagingSence::initCard()
{
    if (!initScreen())
        return false;
    recordStore = std::make_unique<SqliteManager>();
    // The database stays open just long enough to run createTable; when it cannot be opened, the
    // card is still built.
    if (recordStore->openOrCreateSqliteDatebase()) {
        (recordStore.get()->*module.createTable)();
        recordStore->closeDataBase();
    }
    tickCount = 0;
    ticksPerCard = ticksPerCardDefault;
    // A stored card the module does not have (an old or damaged store) opens card 1.
    *module.cardItemNo = validCardId(*module.cardItemNo, module.cardCount);
    currentCardId = *module.cardItemNo;
    return true;
}

void CardPagingSence::startCard(const std::function<bool(platform::Touch*)>& touchBegan)
{
    playCardVoice();
    listen(touchBegan, [this] { keyback(); });
    // The tick runs even while auto-play is off, so the play button only has to flip the flag that
    // autoPlayTick checks.
    schedule([this](float dt) { autoPlayTick(dt); }, 1.0f, autoPlayKey);
}

platform::ui::ListView* CardPagingSence::addCardStrip(const platform::Size& contentSize, const Vec2& position,
                                                      float scaleX, float scaleY)
{
    cardStrip = platform::ui::ListView::create();
    cardStrip->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    cardStrip->setBounceEnabled(true);
    cardStrip->setContentSize(contentSize);
    cardStrip->setScale(scaleX, scaleY);
    cardStrip->setItemsMargin(10.f);
    cardStrip->setAnchorPoint(Vec2(0.5f, 0.5f));
    cardStrip->setPosition(position);
    cardStrip->setScrollBarPositionFromCorner(Vec2(7.f, 7.f));
    cardStrip->addEventListener(
        [this](platform::Ref* sender, platform::ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    cardStrip->addEventListener([this](platform::Ref* sender, platform::ui::ScrollView::EventType type) {
        selectedItemEventScrollView(sender, type);
    });
    addChild(cardStrip);
    return cardStrip;
}

void CardPagingSence::centreCardStrip()
{
    // Items count from 0 and cards from 1, so card 5 is item 4; fill the strip before this call.
    cardStrip->jumpToItem(currentCardId - 1, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
}

std::string CardPagingSence::playPausePicture(bool autoPlay) const
{
    return module.name(autoPlay ? "btn_pause.png" : "btn_play.png");
}

bool CardPagingSence::onColumnButton(int tag)
{
    switch (tag) {
    case BACK:
        keyback();
        return true;
    case PLAY_PAUSE:
        playClick();
        if (*module.cardAutoPlay) {
            stopMusic();
            *module.cardAutoPlay = false;
        } else {
            playCardVoice();
            *module.cardAutoPlay = true;
            // Resuming counts from zero: a card paused at tick 2 of 3 gets three more ticks, not
            // one, while its voice starts over.
            tickCount = 0;
        }
        playPauseBtn->loadTextureNormal(playPausePicture(*module.cardAutoPlay));
        return true;
    case NEXT:
        // The old layer may still run during the slide, and a tick left going could open yet
        // another card. The false passed to openCard also turns auto-play off for the new card.
        stopTick();
        playClick();
        openCard(getNextObjId(currentCardId), false, SceneChangeKind::SlideInRight, 0.5f);
        return true;
    case PREV:
        stopTick();
        playClick();
        openCard(getPrevObjId(currentCardId), false, SceneChangeKind::SlideInLeft, 0.5f);
        return true;
    case WRITE:
        stopTick();
        playClick();
        changeScene(module.writeScene(*module.cardItemNo, 1), SceneChangeKind::Fade, 1.0f);
        return true;
    case RECORD:
        stopTick();
        playClick();
        changeScene(module.recordScene(*module.cardItemNo), SceneChangeKind::Fade, 1.0f);
        return true;
    default:
        return false;
    }
}

void CardPagingSence::selectedItemEvent(platform::Ref*, platform::ui::ListView::EventType type)
{
    if (type != platform::ui::ListView::EventType::ON_SELECTED_ITEM_END)
        return;
    // The strip's index is 0-based: index 0 opens card 1. Picking the card already shown opens it
    // afresh.
    const int index = cardStrip->getCurSelectedIndex();
    stopTick();
    playClick();
    openCard(index + 1, false, SceneChangeKind::Fade, 0.5f);
}

void CardPagingSence::selectedItemEventScrollView(platform::Ref*, platform::ui::ScrollView::EventType) {}

void CardPagingSence::keyback()
{
    playClick();
    stopTick();
    auto* store = platform::KeyValueStore::getInstance();
    // The last card is kept per module, for example under itemId_game625 for number 625.
    store->setIntegerForKey("itemId_game" + std::to_string(module.number), currentCardId);
    changeScene(GateSence::createScene(store->getIntegerForKey("savedItemNo", 1), true), SceneChangeKind::FlipX, 1.0f);
}

int CardPagingSence::getNextObjId(int id) const
{
    return nextCardId(id, module.cardCount);
}

int CardPagingSence::getPrevObjId(int id) const
{
    return prevCardId(id, module.cardCount);
}

void CardPagingSence::autoPlayTick(float)
{
    if (!*module.cardAutoPlay)
        return;
    ++tickCount;
    // Equality makes this fire once per count: the tick is not stopped here, so a fourth tick
    // during the fade gives 4, which no longer matches 3.
    if (tickCount == ticksPerCard)
        openCard(getNextObjId(currentCardId), true, SceneChangeKind::Fade, 0.5f);
}

void CardPagingSence::stopTick()
{
    unschedule(autoPlayKey);
}

void CardPagingSence::openCard(int id, bool autoPlay, SceneChangeKind kind, float seconds)
{
    changeScene(module.cardScene(id, autoPlay), kind, seconds);
}
