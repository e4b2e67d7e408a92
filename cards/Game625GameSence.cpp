#include "cards/Game625GameSence.h"

#include <cstdio>

#include "cards/StrokeOrderModel.h"
#include "cards/WordCardModuleProfile.h"
#include "cards/WordCardSences.h"
#include "gif/InstantGifData.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "shell/GateSence.h"
#include "store/SqliteManager.h"

using platform::Vec2;

int Game625GameSence::itemNo = 1;
bool Game625GameSence::isAutoPlay = false;

namespace {

constexpr const char* autoPlayKey = "autoPlay";
const platform::Color3B captionColor{89, 73, 63};

}  // namespace

platform::Scene* Game625GameSence::createScene(int itemNo, bool isAutoPlay)
{
    Game625GameSence::itemNo = itemNo;
    Game625GameSence::isAutoPlay = isAutoPlay;
    return sceneHolding(create());
}

Game625GameSence* Game625GameSence::create() { return platform::createWithInit<Game625GameSence>(); }

Game625GameSence::Game625GameSence() = default;

Game625GameSence::~Game625GameSence() = default;

bool Game625GameSence::init()
{
    if (!initScreen()) return false;
    recordStore = std::make_unique<SqliteManager>();
    if (recordStore->openOrCreateSqliteDatebase()) {
        recordStore->createTable_font_game625();
        recordStore->closeDataBase();
    }
    // A stored card the module does not have opens card 1.
    itemNo = validCardId(itemNo, cardCount);
    currentCardId = itemNo;
    tickCount = 0;
    ticksPerCard = 3;

    const WordCardModule& module = wordCardModule<625>();
    const float w = ratioW();
    const float h = ratioH();
    addPicture("game625_gamebg.png", at(50.f, 50.f), w, h, -1);
    addButton(module.numbered("", currentCardId, "_pic.png"), at(52.f, 70.f), 0.8f * w, 0.8f * w, PICTURE,
              [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) {
                  onButtonClicked(sender, type);
              });
    pinyinLabel = addInfoLabel(module.text("py_", currentCardId), 100.f, platform::Color3B::BLACK, 52.f, 53.5f, false);
    buildCharacter();
    const auto uiText = [this](const char* key) { return config->getValue(key, platform::Value("")).asString(); };
    addInfoLabel(uiText("game625_bushou"), 40.f, captionColor, 32.f, 29.f, false);
    addInfoLabel(module.text("bs_", currentCardId), 36.f, platform::Color3B::BLACK, 42.f, 29.f, true);
    addInfoLabel(uiText("game625_bihua"), 40.f, captionColor, 67.f, 29.f, false);
    addInfoLabel(module.text("bh_", currentCardId), 36.f, platform::Color3B::BLACK, 77.f, 29.f, true);
    addInfoLabel(uiText("game625_zuci"), 40.f, captionColor, 32.f, 24.f, false);
    addInfoLabel(module.text("ci_", currentCardId), 36.f, platform::Color3B::BLACK, 42.f, 24.f, true);
    addColumnButton("game625_btn_back.png", 75.f, BACK);
    addColumnButton("game625_btn_prev.png", 68.f, PREV);
    addColumnButton("game625_btn_next.png", 61.f, NEXT);
    playPauseBtn = addColumnButton(isAutoPlay ? "game625_btn_pause.png" : "game625_btn_play.png", 54.f, PLAY_PAUSE);
    addColumnButton("game625_btn_write.png", 47.f, WRITE);
    addColumnButton("game625_btn_writerecord.png", 40.f, RECORD);
    buildStrip();

    playCardVoice();
    listen([this](platform::Touch* touch) { return onTouchBegan(touch); }, [this] { keyback(); });
    schedule([this](float dt) { autoPlayTick(dt); }, 1.0f, autoPlayKey);
    return true;
}

void Game625GameSence::buildCharacter()
{
    const StrokeOrderModel model = StrokeOrderModel::create(wordCardModule<625>().modelText(currentCardId));
    if (model.animation) {
        animation = model.animation;
        animation->setPosition(at(52.f, 40.5f));
        animation->setScale(ratioW(), ratioH());
        addChild(animation);
    } else if (model.useLabel) {
        fallbackLabel = addLabel(model.character, 280.f, platform::Color3B::BLACK, at(52.f, 40.5f),
                                 0.5f * ratioW(), 0.5f * ratioH());
    }
}

void Game625GameSence::buildStrip()
{
    cardStrip = platform::ui::ListView::create();
    cardStrip->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    cardStrip->setBounceEnabled(true);
    cardStrip->setContentSize(platform::Size(480.f, 100.f));
    cardStrip->setScale(ratioW(), ratioH());
    cardStrip->setItemsMargin(10.f);
    cardStrip->setAnchorPoint(Vec2(0.5f, 0.5f));
    cardStrip->setPosition(at(50.f, 7.f));
    cardStrip->setScrollBarPositionFromCorner(Vec2(7.f, 7.f));
    cardStrip->addEventListener(
        [this](platform::Ref* sender, platform::ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    cardStrip->addEventListener([this](platform::Ref* sender, platform::ui::ScrollView::EventType type) {
        selectedItemEventScrollView(sender, type);
    });
    addChild(cardStrip);
    const WordCardModule& module = wordCardModule<625>();
    for (int i = 1; i <= cardCount; ++i) {
        auto* button = platform::ui::Button::create("game625_listbg.png", "game625_listbg_light.png");
        button->setScale9Enabled(true);
        button->setScale(0.55f);
        auto* item = platform::ui::Layout::create();
        item->setContentSize(button->getContentSize() * 0.55f);
        const platform::Size itemSize = item->getContentSize();
        button->setPosition(itemSize.width / 2.f, itemSize.height / 2.f);
        item->addChild(button);
        cardStrip->pushBackCustomItem(item);
        addLabel(module.text("cn_", i), 120.f, platform::Color3B::BLACK,
                 Vec2(itemSize.width / 2.f, itemSize.height / 2.f), 0.5f, 0.5f, item);
    }
    cardStrip->jumpToItem(currentCardId - 1, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
}

platform::ui::Button* Game625GameSence::addColumnButton(const std::string& picture, float yPercent, int tag)
{
    return addButton(picture, at(10.f, yPercent), buttonScale * ratioW(), buttonScale * ratioW(), tag,
                     [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) {
                         onButtonClicked(sender, type);
                     });
}

platform::Label* Game625GameSence::addInfoLabel(const std::string& text, float fontSize,
                                                const platform::Color3B& color, float xPercent, float yPercent,
                                                bool leftAligned)
{
    platform::Label* label =
        addLabel(text, fontSize, color, at(xPercent, yPercent), 0.5f * ratioW(), 0.5f * ratioH());
    if (leftAligned) label->setAnchorPoint(Vec2(0.f, 0.5f));
    return label;
}

bool Game625GameSence::onTouchBegan(platform::Touch* touch)
{
    const Vec2 point = touch->getLocation();
    for (platform::Node* node : {static_cast<platform::Node*>(pinyinLabel), static_cast<platform::Node*>(animation),
                                 static_cast<platform::Node*>(fallbackLabel)}) {
        if (node && node->getBoundingBox().containsPoint(point)) {
            playCardVoice();
            break;
        }
    }
    return true;
}

void Game625GameSence::onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case BACK:
        keyback();
        break;
    case PLAY_PAUSE:
        playClick();
        if (isAutoPlay) {
            auto* audio = platform::AudioEngine::getInstance();
            if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
            isAutoPlay = false;
            playPauseBtn->loadTextureNormal("game625_btn_play.png");
        } else {
            playCardVoice();
            isAutoPlay = true;
            tickCount = 0;
            playPauseBtn->loadTextureNormal("game625_btn_pause.png");
        }
        break;
    case NEXT:
        stopTick();
        playClick();
        openCard(getNextObjId(currentCardId), false, SceneChangeKind::SlideInRight, 0.5f);
        break;
    case PREV:
        stopTick();
        playClick();
        openCard(getPrevObjId(currentCardId), false, SceneChangeKind::SlideInLeft, 0.5f);
        break;
    case WRITE:
        stopTick();
        playClick();
        changeScene(Game625WriteSence::createScene(itemNo, 1), SceneChangeKind::Fade, 1.0f);
        break;
    case RECORD:
        stopTick();
        playClick();
        changeScene(Game625RecordSence::createScene(itemNo), SceneChangeKind::Fade, 1.0f);
        break;
    case PICTURE:
        playCardVoice();
        break;
    default:
        break;
    }
}

void Game625GameSence::selectedItemEvent(platform::Ref*, platform::ui::ListView::EventType type)
{
    if (type != platform::ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    const int card = cardStrip->getCurSelectedIndex() + 1;
    stopTick();
    playClick();
    openCard(card, false, SceneChangeKind::Fade, 0.5f);
}

void Game625GameSence::selectedItemEventScrollView(platform::Ref*, platform::ui::ScrollView::EventType) {}

void Game625GameSence::keyback()
{
    playClick();
    stopTick();
    auto* store = platform::KeyValueStore::getInstance();
    store->setIntegerForKey("itemId_game625", currentCardId);
    changeScene(GateSence::createScene(store->getIntegerForKey("savedItemNo", 1), true), SceneChangeKind::FlipX, 1.0f);
}

int Game625GameSence::getNextObjId(int id) const { return nextCardId(id, cardCount); }

int Game625GameSence::getPrevObjId(int id) const { return prevCardId(id, cardCount); }

void Game625GameSence::playObjVoice(int id, int kind)
{
    const char* middle = kind == 1 ? "objcall_" : (kind == 2 ? "objen_" : "");
    std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", (std::string("game625_") + middle).c_str(), id, ".mp3");
    playVoice(nameBuf);
}

void Game625GameSence::playCardVoice() { playObjVoice(currentCardId, 3); }

void Game625GameSence::autoPlayTick(float)
{
    if (!isAutoPlay) return;
    ++tickCount;
    if (tickCount == ticksPerCard) openCard(getNextObjId(currentCardId), true, SceneChangeKind::Fade, 0.5f);
}

void Game625GameSence::stopTick() { unschedule(autoPlayKey); }

void Game625GameSence::openCard(int id, bool autoPlay, SceneChangeKind kind, float seconds)
{
    changeScene(createScene(id, autoPlay), kind, seconds);
}
