/*
 * Builds the screen of one character card and turns its touches into paging or voice. createScene
 * leaves the card number and the auto-play flag in statics, because create takes no arguments, and
 * the build picks them up from there. init runs the base class's initCard, lays out the picture,
 * texts, buttons and strip around currentCardId, and hands over to startCard at the end. Button
 * touches go to onColumnButton first; the card picture and the character or pinyin play the voice.
 */
#include "cards/Game625GameSence.h"

#include <cstdio>

#include "cards/StrokeOrderModel.h"
#include "cards/WordCardSences.h"
#include "gif/InstantGifData.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/Layout.h"
#include "shell/SenceScene.h"

using platform::Vec2;

int Game625GameSence::itemNo = 1;
bool Game625GameSence::isAutoPlay = false;

namespace {

const platform::Color3B captionColor{89, 73, 63};

}  // namespace

platform::Scene* Game625GameSence::createScene(int itemNo, bool isAutoPlay)
{
    // Both statics must be set before create(), which already builds the layer. The class name is
    // needed because the parameters hide the statics.
    Game625GameSence::itemNo = itemNo;
    Game625GameSence::isAutoPlay = isAutoPlay;
    return SenceScene::holding(create());
}

Game625GameSence* Game625GameSence::create()
{
    return platform::createWithInit<Game625GameSence>();
}

Game625GameSence::Game625GameSence() : CardPagingSence(wordCardModule<625>()) {}

Game625GameSence::~Game625GameSence() = default;

bool Game625GameSence::init()
{
    if (!initCard())
        return false;
    // Must precede the addColumnButton calls, which multiply by it; the base class starts it at 0,
    // which would shrink the buttons to nothing.
    buttonScale = 0.45f;

    const float w = ratioW();
    const float h = ratioH();
    addPicture("game625_gamebg.png", at(50.f, 50.f), w, h, -1);
    // Both scales use the width ratio, so the picture keeps its proportions in a window that is
    // not 3:5.
    addButton(
        module.numbered("", currentCardId, "_pic.png"), at(52.f, 70.f), 0.8f * w, 0.8f * w, PICTURE,
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
    pinyinLabel = addInfoLabel(module.text("py_", currentCardId), 100.f, platform::Color3B::BLACK, 52.f, 53.5f, false);
    buildCharacter();
    // The empty default means a key missing from the table gives a blank caption.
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
    // Kept because onColumnButton swaps this button's picture when auto-play is toggled.
    playPauseBtn = addColumnButton(playPausePicture(isAutoPlay), 54.f, PLAY_PAUSE);
    addColumnButton("game625_btn_write.png", 47.f, WRITE);
    addColumnButton("game625_btn_writerecord.png", 40.f, RECORD);
    buildStrip();
    // Comes last so that the voice, touches and tick start on a finished screen.
    startCard([this](platform::Touch* touch) { return onTouchBegan(touch); });
    return true;
}

void Game625GameSence::buildCharacter()
{
    const StrokeOrderModel model = StrokeOrderModel::create(module.modelText(currentCardId));
    // The animation takes precedence over the label. When the model offers neither, both pointers
    // stay null and onTouchBegan skips them.
    if (model.animation) {
        animation = model.animation;
        animation->setPosition(at(52.f, 40.5f));
        animation->setScale(ratioW(), ratioH());
        addChild(animation);
    } else if (model.useLabel) {
        fallbackLabel = addLabel(model.character, 280.f, platform::Color3B::BLACK, at(52.f, 40.5f), 0.5f * ratioW(),
                                 0.5f * ratioH());
    }
}

void Game625GameSence::buildStrip()
{
    addCardStrip(platform::Size(480.f, 100.f), at(50.f, 7.f), ratioW(), ratioH());
    std::vector<platform::ui::Widget*> items;
    // Items go in by ascending card id without gaps, since selectedItemEvent takes the item's
    // index plus 1 as the card to open.
    for (int i = 1; i <= cardCount; ++i) {
        auto* button = platform::ui::Button::create("game625_listbg.png", "game625_listbg_light.png");
        button->setScale9Enabled(true);
        button->setScale(0.55f);
        auto* item = platform::ui::Layout::create();
        // Scaling the button leaves its content size unchanged, so the item is given the shrunken
        // size itself: a button 200 wide makes an item 110 wide, with the button centred at 55.
        item->setContentSize(button->getContentSize() * 0.55f);
        const platform::Size itemSize = item->getContentSize();
        button->setPosition(itemSize.width / 2.f, itemSize.height / 2.f);
        item->addChild(button);
        addLabel(module.text("cn_", i), 120.f, platform::Color3B::BLACK,
                 Vec2(itemSize.width / 2.f, itemSize.height / 2.f), 0.5f, 0.5f, item);
        items.push_back(item);
    }
    cardStrip->pushBackCustomItems(items);
    // Has to follow the filling of the strip, as it jumps to an existing item.
    centreCardStrip();
}

platform::ui::Button* Game625GameSence::addColumnButton(const std::string& picture, float yPercent, int tag)
{
    return addButton(
        picture, at(10.f, yPercent), buttonScale * ratioW(), buttonScale * ratioW(), tag,
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
}

platform::Label* Game625GameSence::addInfoLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                                                float xPercent, float yPercent, bool leftAligned)
{
    // The half scale halves the given font size: 36 appears as 18 in a 480 x 800 window.
    platform::Label* label = addLabel(text, fontSize, color, at(xPercent, yPercent), 0.5f * ratioW(), 0.5f * ratioH());
    // A left anchor lets a value of any length grow to the right from xPercent, away from the
    // caption on its left.
    if (leftAligned)
        label->setAnchorPoint(Vec2(0.f, 0.5f));
    return label;
}

bool Game625GameSence::onTouchBegan(platform::Touch* touch)
{
    const Vec2 point = touch->getLocation();
    for (platform::Node* node : {static_cast<platform::Node*>(pinyinLabel), static_cast<platform::Node*>(animation),
                                 static_cast<platform::Node*>(fallbackLabel)}) {
        // The box is in the parent's coordinates and matches the touch location because these
        // nodes are direct children of the layer. Leaving the loop at the first hit plays the
        // voice once even where boxes overlap.
        if (node && node->getBoundingBox().containsPoint(point)) {
            playCardVoice();
            break;
        }
    }
    return true;
}

void Game625GameSence::onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node)
        return;
    // The card picture plays the voice without the click.
    if (!onColumnButton(node->getTag()) && node->getTag() == PICTURE)
        playCardVoice();
}

void Game625GameSence::playCardVoice()
{
    playObjVoice(currentCardId, 3);
}

void Game625GameSence::playObjVoice(int id, int kind)
{
    // A kind other than 1 or 2 falls through to the card voice: id 12 with kind 3 gives
    // "game625_12.mp3".
    const char* prefix = kind == 1 ? "game625_objcall_" : (kind == 2 ? "game625_objen_" : "game625_");
    std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", prefix, id, ".mp3");
    playVoice(nameBuf);
}
