/*
 * Builds the main menu as one layer in which each dialog is a group of nodes above the main
 * screen, not a scene of its own. init creates all groups up front and then calls startDecision. A
 * tap enters onTouchBegan, which gives it to the first dialog that is up and reaches
 * touchMainScreen only when nothing covers the menu; isShowPop tests the same states for the back
 * key. From the main screen a tap replaces the scene, opens a web page, flips the sound or ends
 * the program. The add helpers put each node both into the layer and into a group, which is how a
 * MenuDialog can show and hide it.
 */
#include "shell/MenuSence.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/action/CallFunc.h"
#include "platform/action/DelayTime.h"
#include "platform/action/RotateTo.h"
#include "platform/action/Sequence.h"
#include "platform/base/RandomSource.h"
#include "platform/director/Director.h"
#include "platform/director/Transitions.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "shell/DateUtils.h"
#include "shell/GameUtil.h"
#include "shell/GateSence.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"
#include "shell/ShellOpeners.h"
#include "shell/UrlJoin.h"

using namespace platform;

int MenuSence::baseModeConfirmShowdCount = 0;

namespace {

struct TitleSlot {
    float x;
    float y;
};

// Window percentages for title_1 to title_7: four letters at height 80 and three at 65, each of
// the lower ones halfway between two upper ones, as 26 lies between 14 and 38.
const TitleSlot kTitleSlots[7] = {{14, 80}, {38, 80}, {62, 80}, {86, 80}, {26, 65}, {50, 65}, {74, 65}};

// The main screen's, the dialogs' and the parental check pad's, in the order the menu builds them.
const char* const kOwnPictures[] = {
    "my_menu_btn.png",    "c_jubao_show_btn.png",     "app_beian_number_bg.png", "my_btn_bg.png",
    "yszc_base_use.png",  "yszc_base_showprivce.png", "validate_code_oss.png",   "validate_box.png",
    "validate_wrong.png", "validate_right.png",       "validate_clear.png",      "comment_btn_cancel.png",
    "validate_num0.png",  "validate_num1.png",        "validate_num2.png",       "validate_num3.png",
    "validate_num4.png",  "validate_num5.png",        "validate_num6.png",       "validate_num7.png",
    "validate_num8.png",  "validate_num9.png",        "validate_loading1.png",
};

// Used by init and toggleSound, so switching the sound back on starts the same track the menu
// opens with.
const char* const kMenuMusic = "bgmusic_menu.mp3";

}  // namespace

Scene* MenuSence::createScene()
{
    return SenceScene::holding(create());
}

MenuSence* MenuSence::create()
{
    return createWithInit<MenuSence>();
}

// LoadingSence requests these without waiting for them, so code here must not count on finding
// them in the cache.
std::vector<std::string> MenuSence::ownPictures()
{
    return std::vector<std::string>(std::begin(kOwnPictures), std::end(kOwnPictures));
}

bool MenuSence::init()
{
    if (!Layer::init()) {
        return false;
    }
    beginScreen(MusicOnEntry::Keep);
    AudioEngine* audio = AudioEngine::getInstance();
    if (GameUtil::isSoundOpen) {
        stopMusic();
        audio->playBackgroundMusic(kMenuMusic, true);
    }
    winSize = Director::getInstance()->getWinSize();
    // config and both sound textures must be set before the builders below run: addLabel and
    // addButtonWidget read their texts from config, and buildMainScreen picks one of the textures
    // for the sound button.
    config = ConfigTable::getInstance();
    soundOnTexture = TextureCache::getInstance()->getTextureForKey("btn_sound_open.png");
    soundOffTexture = TextureCache::getInstance()->getTextureForKey("btn_sound_close.png");

    KeyValueStore* store = KeyValueStore::getInstance();
    savedPageNo = store->getIntegerForKey("savedPageNo", 1);
    // An identifier is made only when none is stored, so later visits to the menu keep the first
    // one.
    if (store->getStringForKey("user_id", "").empty()) {
        // Not from the reseeded C generator: the identifier is the only key of
        // a deletion request, so it must not follow from the launch second.
        const int random = platform::RandomSource::uniform(100000, 999999);
        const long long seconds = static_cast<long long>(DateUtils::getMillSecond());
        // The two numbers are joined as text, not added: 123456 and 5000 seconds give
        // "1234565000". The range above keeps the random part at six digits, and the integer cast
        // keeps decimals out of the string.
        store->setStringForKey("user_id", std::to_string(random) + std::to_string(seconds));
    }

    buildMainScreen();
    firstYszc.shown = false;
    secondYszc.shown = false;
    buildPolicyButtons();
    buildFirstYszc();
    buildSecondYszc();
    buildBaseModeConfirm();
    buildAge14Confirm();
    buildParentConfirm();
    buildParentVerify();
    buildLoadingOverlay();
    // Comes after all the builders, so the dialogs' nodes exist by the time the start-up decision
    // is made.
    startDecision();

    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    // The menu's own hit tests act on the press; moving, releasing and cancelling do nothing here.
    // The button widgets of the dialogs listen for themselves.
    touches->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touches->onTouchMoved = [](Touch*, Event*) {};
    touches->onTouchEnded = [](Touch*, Event*) {};
    touches->onTouchCancelled = [](Touch*, Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) { onKeyReleased(static_cast<int>(code)); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    schedule([this](float) { fireworks(); }, 0.5f, "fireworks");
    return true;
}

// addChild makes the layer the owner; the group only holds a plain pointer for showing and hiding,
// so it must not be used after the sprite has left the layer.
Sprite* MenuSence::addSprite(std::vector<Node*>& group, Texture* texture, float x, float y, float scaleX, float scaleY,
                             int z)
{
    Sprite* sprite = Sprite::createWithTexture(texture);
    SenceEffects::placeAt(sprite, x, y);
    SenceEffects::scaleBy(sprite, scaleX, scaleY);
    addChild(sprite, z);
    group.push_back(sprite);
    return sprite;
}

// The text is laid out at fontSize and drawn at half scale, so size 36 appears as 18 before the
// window's own scaling. The box shrinks with it: a width of 800 covers 400.
Label* MenuSence::addLabel(std::vector<Node*>& group, const char* key, float fontSize, const Color3B& color, float x,
                           float y, int z, const Size& box)
{
    Label* label = Label::createWithSystemFont(config->getValue(key, Value()).asString(), "Arial", fontSize, box,
                                               TextHAlignment::LEFT, TextVAlignment::TOP);
    label->setTextColor(Color4B{color.r, color.g, color.b, 255});
    SenceEffects::placeAt(label, x, y);
    SenceEffects::scaleBy(label, 0.5f, 0.5f);
    addChild(label, z);
    group.push_back(label);
    return label;
}

// Both pictures share one z with the dialog's buttons, and nodes of equal z are drawn in the order
// they were added. Call this before adding a dialog's other nodes at that z, or the backdrop
// covers them.
void MenuSence::addDialogBackdrop(MenuDialog& dialog, float x, float y, float scaleX, float scaleY,
                                  const char* panelName)
{
    TextureCache* cache = TextureCache::getInstance();
    addSprite(dialog.nodes, cache->getTextureForKey("yszc_blackbg.png"), 50, 50, 1, 1, MenuDialog::kZ);
    addSprite(dialog.nodes, cache->getTextureForKey("yszc_bg.png"), x, y, scaleX, scaleY, MenuDialog::kZ)
        ->setName(panelName);
}

// onClick runs for every touch phase of the button, with true only when the touch ended on it, so
// a handler has to test its bool before acting.
Node* MenuSence::addButtonWidget(MenuDialog& dialog, const char* titleKey, float x, float y, int tag,
                                 void (MenuSence::*onClick)(Ref*, bool))
{
    ui::Button* button = ui::Button::create("my_btn_bg.png", "", "");
    button->setTitleText(config->getValue(titleKey, Value()).asString());
    button->setTitleFontSize(46);
    SenceEffects::placeAt(button, x, y);
    SenceEffects::scaleBy(button, 0.4f, 0.4f);
    button->setTag(tag);
    button->addTouchEventListener([this, onClick](Ref* sender, ui::Widget::TouchEventType type) {
        (this->*onClick)(sender, type == ui::Widget::TouchEventType::ENDED);
    });
    addChild(button, MenuDialog::kZ);
    dialog.nodes.push_back(button);
    return button;
}

void MenuSence::buildMainScreen()
{
    TextureCache* cache = TextureCache::getInstance();
    // This group is needed only to satisfy addSprite and is dropped on return. The sprites stay in
    // the layer and belong to no dialog, so hiding a dialog never touches them.
    std::vector<Node*> main;
    addSprite(main, cache->getTextureForKey("menubg.png"), 50, 50, 1, 1, -1);
    soundBtn = addSprite(main, GameUtil::isSoundOpen ? soundOnTexture : soundOffTexture, 90, 7, 1, 1, 1);
    exitBtn = addSprite(main, cache->getTextureForKey("btn_exit.png"), 10, 7, 1, 1, 1);
    startBtn = addSprite(main, cache->getTextureForKey("btn_start1.png"), 50, 23, 0.8f, 0.8f, 1);
    // Uniform: the width ratio on both axes.
    startBtn->setScale(SenceEffects::scaleX() * 0.8f);
    // The pulse scales relative to the size the node has when the action starts, so the final
    // scale must be set before this call.
    scaleBigToSmallRepeat(startBtn);
    addTitleSprite();
    // addImage loads the file when it is not cached yet, whereas getTextureForKey only looks it
    // up. This picture is one of ownPictures, whose early decoding may not have finished.
    myBtn = addSprite(main, cache->addImage("my_menu_btn.png"), 91, 52, 0.3f, 0.3f, 0);
    scaleBigToSmallRepeat(myBtn);
    jubaoBtn = addSprite(main, cache->addImage("c_jubao_show_btn.png"), 9, 40, 0.3f, 0.3f, 0);
    scaleBigToSmallRepeat(jubaoBtn);
    beianBg = addSprite(main, cache->addImage("app_beian_number_bg.png"), 50, 2.5f, 0.55f, 0.82f, 0);
    // Named for tests and tours, which look at what the buttons show.
    soundBtn->setName("soundBtn");
    myBtn->setName("myBtn");
    jubaoBtn->setName("jubaoBtn");
    Label* number = Label::createWithSystemFont(config->getValue("app_beian_number", Value()).asString(), "Arial", 36);
    number->setTextColor(Color4B{255, 255, 255, 255});
    SenceEffects::placeAt(number, 50, 2.5f);
    SenceEffects::scaleBy(number, 0.5f, 0.5f);
    addChild(number, 0);
}

void MenuSence::buildPolicyButtons()
{
    TextureCache* cache = TextureCache::getInstance();
    std::vector<Node*> buttons;
    yszcShowBtn1 = addSprite(buttons, cache->getTextureForKey("yszc_showbtn1.png"), 9, 52, 0.3f, 0.3f, 0);
    scaleBigToSmallRepeat(yszcShowBtn1);
    yszcShowBtn2 = addSprite(buttons, cache->getTextureForKey("yszc_showbtn2.png"), 9, 46, 0.3f, 0.3f, 0);
    scaleBigToSmallRepeat(yszcShowBtn2);
}

void MenuSence::addTitleSprite()
{
    std::vector<Node*> title;
    Sprite* sun =
        addSprite(title, TextureCache::getInstance()->getTextureForKey("sunshine.png"), 50, 73, 0.6f, 0.6f, 0);
    rotate(sun);
    for (int n = 1; n <= 7; ++n) {
        std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", "title_", n, ".png");
        Sprite* letter = addSprite(title, TextureCache::getInstance()->getTextureForKey(nameBuf), kTitleSlots[n - 1].x,
                                   kTitleSlots[n - 1].y, 0.55f, 0.55f, 0);
        // The tag is also the letter's key in titleSprites; titleMoveCallback reads it to find out
        // which letter comes next.
        letter->setTag(n);
        titleSprites[n] = letter;
    }
    titleMove(1);
}

// Turns one letter fully in 0.5 s and then lets titleMoveCallback start the next, so a round of
// seven takes about 3.5 s. A tag without a sprite ends the chain quietly.
void MenuSence::titleMove(int tag)
{
    const auto found = titleSprites.find(tag);
    if (found == titleSprites.end()) {
        return;
    }
    found->second->runAction(Sequence::create(
        {RotateBy::create(0.5f, 360.f), CallFuncN::create([this](Node* letter) { titleMoveCallback(letter); })}));
}

void MenuSence::titleMoveCallback(Node* letter)
{
    const int tag = letter->getTag();
    // Letter 3 is followed by 4, and letter 7 by 1, which keeps the chain going without a
    // repeating action.
    titleMove(tag >= 7 ? 1 : tag + 1);
}

void MenuSence::scaleBigToSmallRepeat(Node* node)
{
    SenceEffects::pulseForever(node);
}

void MenuSence::rotate(Node* node)
{
    // Half a turn takes 2 s, so a full circle takes 4 s.
    SenceEffects::turnForever(node, 2.f);
}

void MenuSence::blink(Node* node)
{
    SenceEffects::blinkForever(node);
}

void MenuSence::runAnimOnce(const char* prefix, int frameCount, int xPercent, int yPercent, float scale,
                            float frameDelay)
{
    SenceEffects::runAnimOnce(this, nameBuf, sizeof nameBuf, prefix, frameCount, xPercent, yPercent, scale, frameDelay);
}

void MenuSence::runAnimRepeatForever(const char* prefix, int frameCount, int xPercent, int yPercent, float scale,
                                     float frameDelay)
{
    SenceEffects::runAnimRepeatForever(this, nameBuf, sizeof nameBuf, prefix, frameCount, xPercent, yPercent, scale,
                                       frameDelay);
}

int MenuSence::range_random(int low, int high)
{
    return SenceEffects::rangeRandom(low, high);
}

void MenuSence::fireworks()
{
    // The remainders give x from 5 to 95 and y from 40 to 90, in percent of the window, which
    // keeps the bursts off the side edges and above the start button at height 23.
    const int x = std::rand() % 91 + 5;
    const int y = std::rand() % 51 + 40;
    // Six pictures at 0.2 s each last about 1.2 s while the timer fires every 0.5 s, so bursts
    // overlap.
    runAnimOnce("firework", 6, x, y, 0.8f, 0.2f);
}

// Must cover the same states as onTouchBegan. A new dialog has to be added in both places; missing
// here, the back key would end the program while that dialog is up.
bool MenuSence::isShowPop() const
{
    if (firstYszc.shown || secondYszc.shown || baseModeConfirm.shown || age14Confirm.shown || parentConfirm.shown ||
        parentVerify.shown) {
        return true;
    }
    return loadingShown || decisionPending;
}

bool MenuSence::hit(Node* node, const Vec2& point, bool onlyVisible) const
{
    // A null node counts as not hit. With onlyVisible false a hidden node can still be hit.
    if (!node || (onlyVisible && !node->isVisible())) {
        return false;
    }
    // The box is in the coordinates of the node's parent, so this works for direct children of the
    // layer only. It follows the node's current scale, so the area of a pulsing button grows and
    // shrinks with it.
    return node->getBoundingBox().containsPoint(convertToNodeSpace(point));
}

bool MenuSence::onTouchBegan(Touch* touch, Event*)
{
    const Vec2 p = touch->getLocation();
    // Each branch returns at once, so a tap that closes one dialog and brings up another is not
    // passed on to the new one. The order of the tests decides who gets the tap if several flags
    // are set.
    if (firstYszc.shown) {
        touchFirstYszc(p);
        return true;
    }
    if (secondYszc.shown) {
        touchSecondYszc(p);
        return true;
    }
    if (baseModeConfirm.shown) {
        touchBaseModeConfirm(p);
        return true;
    }
    // The age question's two buttons take their own touches; nothing else reacts.
    if (age14Confirm.shown) {
        return true;
    }
    if (parentConfirm.shown) {
        touchParentConfirm(p);
        return true;
    }
    if (parentVerify.shown) {
        touchParentVerify(p);
        return true;
    }
    // The overlay, and the frame between its hiding and the posted decision, swallow every tap.
    if (loadingShown || decisionPending) {
        return true;
    }
    touchMainScreen(p);
    return true;
}

void MenuSence::touchMainScreen(const Vec2& p)
{
    // The first match wins where boxes overlap. Sound, exit and start are tested regardless of
    // visibility, the other buttons only while they are visible.
    if (hit(soundBtn, p, false)) {
        playClick();
        toggleSound();
    } else if (hit(exitBtn, p, false)) {
        keyback();
    } else if (hit(yszcShowBtn1, p, true) || hit(yszcShowBtn2, p, true)) {
        playClick();
        showFirstStartYszcAndYhxy();
    } else if (hit(myBtn, p, true)) {
        playClick();
        // A null page leaves the menu in place after the click sound; the complaint button below
        // behaves the same way.
        if (Scene* page = ShellOpeners::personalPage()) {
            Director::getInstance()->replaceScene(TransitionFade::create(1.f, page));
        }
    } else if (hit(jubaoBtn, p, true)) {
        playClickIfSoundOn();
        if (Scene* page = ShellOpeners::complaintPage()) {
            Director::getInstance()->replaceScene(TransitionFade::create(1.f, page));
        }
    } else if (hit(beianBg, p, true)) {
        playClickIfSoundOn();
        webPages.open(Settings::getInstance()->getFilingRegistryUrl());
    } else if (hit(startBtn, p, false)) {
        playClick();
        // GateSence stores this number when an entry is selected; before the first selection the
        // chooser opens at entry 1. Passing true lets it replace the menu's track with its own,
        // provided the sound is on.
        const int savedItemNo = KeyValueStore::getInstance()->getIntegerForKey("savedItemNo", 1);
        Director::getInstance()->replaceScene(TransitionFade::create(1.f, GateSence::createScene(savedItemNo, true)));
    }
}

void MenuSence::toggleSound()
{
    AudioEngine* audio = AudioEngine::getInstance();
    if (GameUtil::isSoundOpen) {
        GameUtil::isSoundOpen = false;
        stopMusic();
        // buildMainScreen picks the picture from the same switch, so the button is right again
        // when the menu is rebuilt.
        soundBtn->setTexture(soundOffTexture);
    } else {
        GameUtil::isSoundOpen = true;
        audio->setBackgroundMusicVolume(0.5f);
        audio->playBackgroundMusic(kMenuMusic, true);
        soundBtn->setTexture(soundOnTexture);
    }
}

void MenuSence::onKeyReleased(int keyCode)
{
    // While a dialog, the overlay or a pending decision is up, the back key is ignored and does
    // not close it.
    if (keyCode == static_cast<int>(KeyCode::BACK) && !isShowPop()) {
        keyback();
    }
}

void MenuSence::keyback()
{
    Director::getInstance()->end();
}

void MenuSence::doDelayExit()
{
    // The delay runs as an action on the button, so secondExitBtn must exist and be part of the
    // running scene for the callback to come. keyback, by contrast, ends the program at once.
    secondExitBtn->runAction(Sequence::create(
        {DelayTime::create(0.2f), CallFuncN::create([this](Node* node) { doDelayExitCallback(node); })}));
}

void MenuSence::doDelayExitCallback(Node*)
{
    Director::getInstance()->end();
}

void MenuSence::openPolicyPage(const char* path)
{
    // path is only the part below the policy host; the base address comes from Settings, so
    // callers pass no host.
    webPages.open(joinUrl(Settings::getInstance()->getPolicyHostBaseUrl(), path));
}
