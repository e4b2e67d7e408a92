/*
 * Builds the chooser screen and turns a finished selection in its list into a scene change. The
 * layer is set up by init, which takes no arguments, so createScene hands over the entry to centre
 * and the music choice through two statics. A selection goes through selectedItemEvent, which
 * stores the entry's number and asks moduleScene for the scene to fade to. The back picture and
 * the back key both end in backToMenu. The effect methods near the end pass their work on to
 * SenceEffects.
 */
#include "shell/GateSence.h"

#include <cstdio>

#include "platform/director/Director.h"
#include "platform/director/Transitions.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "shell/GameUtil.h"
#include "shell/LoadingSence.h"
#include "shell/MenuSence.h"
#include "shell/ScreenHelpers.h"
#include "shell/ScreenListeners.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"
#include "shell/ShellOpeners.h"

using namespace platform;

int GateSence::itemNo = 1;
bool GateSence::changeBgMusic = true;

Scene* GateSence::moduleScene(int entry)
{
    return ShellOpeners::moduleEntry(entry);
}

Scene* GateSence::createScene(int itemNo, bool changeBgMusic)
{
    // Both statics must be written before create() runs, because init reads them while it builds
    // the layer. The parameters hide the statics of the same name, hence the class qualifier.
    GateSence::itemNo = itemNo;
    GateSence::changeBgMusic = changeBgMusic;
    return SenceScene::holding(create());
}

GateSence* GateSence::create()
{
    return createWithInit<GateSence>();
}

bool GateSence::init()
{
    if (!Layer::init()) {
        return false;
    }
    beginScreen(MusicOnEntry::Keep);
    // With the sound switch off or changeBgMusic false, this block leaves track and volume alone.
    if (GameUtil::isSoundOpen && changeBgMusic) {
        AudioEngine* audio = AudioEngine::getInstance();
        stopMusic();
        audio->setBackgroundMusicVolume(0.5f);
        audio->playBackgroundMusic("bgmusic_gate.mp3", true);
    }
    winSize = Director::getInstance()->getWinSize();

    Sprite* background = Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey("gatebg.png"));
    SenceEffects::placeAt(background, 50, 50);
    SenceEffects::scaleBy(background, 1, 1);
    addChild(background, -1);

    backBtn = Sprite::create("btn_fallback.png");
    SenceEffects::placeAt(backBtn, 10, 7);
    SenceEffects::scaleBy(backBtn, 1, 1);
    addChild(backBtn);

    moduleList = ui::ListView::create();
    moduleList->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    moduleList->setBounceEnabled(true);
    moduleList->setContentSize(Size(480, 500));
    SenceEffects::scaleBy(moduleList, 1, 1);
    moduleList->setItemsMargin(25);
    moduleList->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(moduleList, 50, 45);
    // The lambda reduces the event to a bool that is true only for the end of a selection, so its
    // start is ignored.
    moduleList->addEventListener([this](Ref* sender, ui::ListView::EventType type) {
        selectedItemEvent(sender, type == ui::ListView::EventType::ON_SELECTED_ITEM_END);
    });
    moduleList->ui::ScrollView::addEventListener([this](Ref* sender, ui::ScrollView::EventType type) {
        selectedItemEventScrollView(sender, static_cast<int>(type));
    });
    moduleList->setScrollBarPositionFromCorner(Vec2(7, 7));
    addChild(moduleList);

    // Entry n shows gatebg_n.png and ends up at list index n - 1. A larger objNum needs as many
    // pictures, and the gatebg_ row in LoadingSence must grow with it for them to be preloaded.
    for (int n = 1; n <= LoadingSence::objNum; ++n) {
        std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", "gatebg_", n, ".png");
        ui::Button* button = ui::Button::create(nameBuf, "", "");
        button->setScale9Enabled(true);
        button->setScale(0.7f, 0.7f);
        ui::Layout* entry = ui::Layout::create();
        const Size size = button->getContentSize();
        // getContentSize does not include the button's own scale, so the wrapping layout is sized
        // by hand to the drawn size. A 400 by 600 picture gets a 280 by 420 layout with the button
        // centred at (140, 210).
        entry->setContentSize(Size(size.width * 0.7f, size.height * 0.7f));
        button->setPosition(entry->getContentSize().width * 0.5f, entry->getContentSize().height * 0.5f);
        entry->addChild(button);
        moduleList->pushBackCustomItem(entry);
    }
    // Runs after the loop because the entry must exist to be jumped to. itemNo counts from 1 and
    // the list from 0, so entry 5 is index 4; the halves line up the middle of the entry with the
    // middle of the list.
    moduleList->jumpToItem(itemNo - 1, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));

    listenToTouchesAndBack(
        this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); },
        [this](Touch* touch, Event* event) { onTouchEnded(touch, event); }, [this] { backToMenu(); });

    // The chooser keeps a 0.2 s timer of its own; nothing hangs on it yet.
    schedule([](float) {}, 0.2f, "idle");
    return true;
}

void GateSence::selectedItemEvent(Ref*, bool selectionEnded)
{
    if (!selectionEnded) {
        return;
    }
    const int index = moduleList->getCurSelectedIndex();
    playClick();
    // Only an entry that exists is remembered: every reader centres the chooser on it.
    if (index < 0 || index >= LoadingSence::objNum) {
        return;
    }
    // Index 4 is saved as 5 and opens entry 5. Saving comes before the scene is asked for, so an
    // entry that yields null is still remembered while the chooser stays up.
    KeyValueStore::getInstance()->setIntegerForKey("savedItemNo", index + 1);
    if (Scene* next = moduleScene(index + 1)) {
        Director::getInstance()->replaceScene(TransitionFade::create(1.f, next));
    }
}

void GateSence::selectedItemEventScrollView(Ref*, int) {}

bool GateSence::onTouchBegan(Touch*, Event*)
{
    // Claiming the touch here is what makes the dispatcher deliver its end to onTouchEnded.
    return true;
}

void GateSence::onTouchEnded(Touch* touch, Event*)
{
    // The bounding box is in the layer's coordinates, so the touch location is converted first.
    // Only the place of release counts: a touch that began elsewhere and ends on the picture also
    // goes back.
    if (backBtn->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        backToMenu();
    }
}

void GateSence::keyback()
{
    backToMenu();
}

void GateSence::backToMenu()
{
    playClick();
    Director::getInstance()->replaceScene(TransitionFade::create(1.f, MenuSence::createScene()));
}

void GateSence::blink(Node* node)
{
    SenceEffects::blinkForever(node);
}

void GateSence::rotate(Node* node)
{
    SenceEffects::turnForever(node, 0.9f);
}

void GateSence::scaleBigToSmallRepeat(Node* node)
{
    SenceEffects::pulseForever(node);
}

void GateSence::runAnimOnce(const char* name, int frameCount, int xPercent, int yPercent, float scale, float delay)
{
    SenceEffects::runAnimOnce(this, nameBuf, sizeof nameBuf, name, frameCount, xPercent, yPercent, scale, delay);
}

int GateSence::range_random(int low, int high)
{
    return SenceEffects::rangeRandom(low, high);
}
