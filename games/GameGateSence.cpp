/*
 * Lays out one page of level icons and turns each finished touch into at most one action: turn the
 * page, leave, or open a level. The highest level won is read before the icons are built, because
 * locks, numbers and the pulse all depend on it. Sprite tags carry the level or target page from
 * the layout to the touch code. Turning a page does not rebuild this layer; it replaces the scene
 * with a new chooser, which finds its page number through the row.
 */
#include "games/GameGateSence.h"

#include <cstdio>

#include "platform/director/Director.h"
#include "platform/director/Transitions.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/KeyValueStore.h"
#include "shell/GameUtil.h"
#include "shell/GateSence.h"
#include "shell/Page.h"
#include "shell/ScreenHelpers.h"
#include "shell/ScreenListeners.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

struct Arrow {
    const char* picture;
    float x;
    float y;
};

// Five rows of two sideways arrows, at heights 80, 65, 50, 35 and 20, joined by four down arrows
// at the right and left edge in turn: 10 + 4 = 14. The path starts at the top left and changes
// direction on each row.
const Arrow kStarPlatformArrows[] = {
    {"game2_direction_right.png", 35, 80}, {"game2_direction_right.png", 65, 80}, {"game2_direction_down.png", 80, 72},
    {"game2_direction_left.png", 65, 65},  {"game2_direction_left.png", 35, 65},  {"game2_direction_down.png", 20, 57},
    {"game2_direction_right.png", 35, 50}, {"game2_direction_right.png", 65, 50}, {"game2_direction_down.png", 80, 42},
    {"game2_direction_left.png", 65, 35},  {"game2_direction_left.png", 35, 35},  {"game2_direction_down.png", 20, 27},
    {"game2_direction_right.png", 35, 20}, {"game2_direction_right.png", 65, 20},
};

// A sprite of a preloaded picture (the loading screen put it in the cache).
Sprite* cachedSprite(const std::string& name)
{
    return Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey(name));
}

}  // namespace

// The number must be in the games list: find returns null for any other, and the result is
// dereferenced at once.
GameGateSence::GameGateSence(int game) : GameGateSence(*GameRows::find(game)) {}

GameGateSence::GameGateSence(const GameRow& row) : gameRow(row) {}

bool GameGateSence::init()
{
    if (!Layer::init()) {
        return false;
    }
    beginScreen(MusicOnEntry::Keep);
    // A page turn sets this flag to false, so the music plays on instead of starting over with
    // each page.
    if (GameUtil::isSoundOpen && *gameRow.changeBgMusic) {
        AudioEngine* audio = AudioEngine::getInstance();
        stopMusic();
        if (!gameRow.commandMaze) {
            audio->setBackgroundMusicVolume(0.5f);
        }
        audio->playBackgroundMusic(gameRow.chooserMusic, true);
    }
    winSize = Director::getInstance()->getWinSize();
    KeyValueStore* store = KeyValueStore::getInstance();
    // For game 24 the key is "finishGateId_game24". With nothing stored the result is 0, which
    // leaves level 1 open. The row's buffer size must not exceed the 255 bytes of nameBuf.
    std::snprintf(nameBuf, gameRow.nameBufferSize, "%s%d", "finishGateId_game", gameRow.game);
    finishedLevel = store->getIntegerForKey(nameBuf, 0);
    if (gameRow.readsSavedPageNo) {
        store->getIntegerForKey("savedPageNo", 1);
    }

    Sprite* background = Sprite::create(gameRow.chooserBackground);
    SenceEffects::placeAt(background, 50, 50);
    SenceEffects::scaleBy(background, 1, 1);
    addChild(background, -1);

    backBtn = gameRow.commandMaze ? Sprite::create("btn_fallback.png") : cachedSprite("btn_fallback.png");
    SenceEffects::placeAt(backBtn, 10, 7);
    SenceEffects::scaleBy(backBtn, 1, 1);
    addChild(backBtn, 0);

    initCurrentPageObj();

    // Comes last because the touch code uses backBtn without a null check.
    listenToTouchesAndBack(
        this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); },
        [this](Touch* touch, Event* event) { onTouchEnded(touch, event); }, [this] { keyback(); });
    return true;
}

void GameGateSence::initCurrentPageObj()
{
    const int page = *gameRow.curentPageNo;
    Page paging(page, gameRow.levels, gameRow.levelsPerPage, 10);
    pageCount = paging.getPageCount();
    // A short last page would name levels past the last one: they get no icon.
    for (int slot = 1; slot <= paging.getPageRecordCount(); ++slot) {
        // Slots count from 1 on every page, so with a record number of 9, slot 1 shows level 10.
        const int level = paging.getPageRecordNo() + slot;
        if (level > gameRow.levels || slot > static_cast<int>(gameRow.slots.size())) {
            break;
        }
        // With 4 as the highest level won, levels 1 to 5 are open and 6 onwards are locked.
        const bool locked = level > finishedLevel + 1;
        addSpriteIcon(locked ? gameRow.lockedPicture : openPictureOf(level), slot, level, gameRow.iconScale);
    }
    if (gameRow.commandMaze) {
        if (page != paging.getFirst()) {
            prevPageBtn = cachedSprite("btn_prev.png");
            SenceEffects::placeAt(prevPageBtn, 70, 7);
            SenceEffects::scaleBy(prevPageBtn, 1, 1);
            // The tag holds the page to go to, which onTouchEnded reads back on a tap.
            prevPageBtn->setTag(page - 1);
            addChild(prevPageBtn, 0);
        }
        if (page != paging.getLast()) {
            nextPageBtn = cachedSprite("btn_next.png");
            SenceEffects::placeAt(nextPageBtn, 90, 7);
            SenceEffects::scaleBy(nextPageBtn, 1, 1);
            nextPageBtn->setTag(page + 1);
            addChild(nextPageBtn, 0);
        }
    }
    if (!gameRow.pageDots.empty()) {
        addPageIcon(page, pageCount);
    }
    if (gameRow.starIcons) {
        addDirectionIcon();
    }
}

std::string GameGateSence::openPictureOf(int level) const
{
    if (!gameRow.starIcons) {
        return gameRow.openPicture;
    }
    char key[64];
    std::snprintf(key, sizeof key, "%s%d", "game2_gate_star_", level);
    const int stars = KeyValueStore::getInstance()->getIntegerForKey(key, 0);
    // A record of 2 gives "game2_gate_open2.png"; no record, or one outside 1 to 3, falls back to
    // the row's open picture. The buffer can be reused because the lookup is already done.
    if (stars >= 1 && stars <= 3) {
        std::snprintf(key, sizeof key, "%s%d%s", "game2_gate_open", stars, ".png");
        return key;
    }
    return gameRow.openPicture;
}

void GameGateSence::addSpriteIcon(const std::string& pictureName, int slot, int level, float scale)
{
    // The slot must lie between 1 and the number of slots; initCurrentPageObj stops before passing
    // a larger one.
    const PercentPoint place = gameRow.slots[static_cast<std::size_t>(slot - 1)];
    const float sx = SenceEffects::scaleX(), sy = SenceEffects::scaleY();
    Sprite* icon = Sprite::create(pictureName);
    icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(icon, place.x, place.y);
    if (gameRow.commandMaze) {
        icon->setScale(scale * sx, scale * sy);
        if (icon->getTexture()) {
            icon->getTexture()->setAntiAliasTexParameters();
        }
    } else {
        // Using sx on both axes keeps the icon's proportions. With scale 0.5, sx 2 and sy 1.5 this
        // gives 1 by 1, where the command maze gets 1 by 0.75.
        icon->setScale(scale * sx, scale * sx);
    }
    icon->setTag(level);
    addChild(icon, gameRow.iconZ);
    // Locked icons are listed too, so that a tap on one can be answered with the wrong-move sound.
    iconList.push_back(icon);
    if (level > finishedLevel + 1) {
        return;
    }
    std::snprintf(nameBuf, gameRow.nameBufferSize, "%d", level);
    Label* number = Label::createWithSystemFont(nameBuf, "Arial", gameRow.labelFontSize);
    number->setTextColor(Color4B{gameRow.labelColour.r, gameRow.labelColour.g, gameRow.labelColour.b, 255});
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The number is a sibling of the icon, not its child, so its place is worked out from the
    // icon's and it needs its own pulse below. An offset of 10 with sx 2 puts it 20 to the right.
    number->setPosition(icon->getPositionX() + gameRow.labelOffset.x * sx,
                        icon->getPositionY() + gameRow.labelOffset.y * sy);
    const float labelScale = gameRow.commandMaze ? 0.5f : 1.f;
    number->setScale(labelScale * sx, labelScale * sy);
    addChild(number, gameRow.iconZ);
    // Only the next level to win pulses. Once all levels are won, no icon matches.
    if (!gameRow.commandMaze && level == finishedLevel + 1) {
        SenceEffects::pulseForever(icon);
        SenceEffects::pulseForever(number);
    }
}

void GameGateSence::addPageIcon(int currentPage, int pages)
{
    // The shorter of the two counts wins: 5 pages with 4 dot places show 4 dots.
    for (int k = 1; k <= pages && k <= static_cast<int>(gameRow.pageDots.size()); ++k) {
        Sprite* dot = cachedSprite(k == currentPage ? "ball_selected.png" : "ball.png");
        const PercentPoint place = gameRow.pageDots[static_cast<std::size_t>(k - 1)];
        SenceEffects::placeAt(dot, place.x, place.y);
        SenceEffects::scaleBy(dot, gameRow.pageDotScale, gameRow.pageDotScale);
        addChild(dot, 0);
    }
}

void GameGateSence::addDirectionIcon()
{
    for (const Arrow& arrow : kStarPlatformArrows) {
        Sprite* sprite = Sprite::create(arrow.picture);
        SenceEffects::placeAt(sprite, arrow.x, arrow.y);
        SenceEffects::scaleBy(sprite, 0.6f, 0.6f);
        addChild(sprite, 0);
    }
}

bool GameGateSence::onTouchBegan(Touch* touch, Event*)
{
    // Only x is kept, as a swipe is judged by its horizontal distance alone.
    touchStartX = touch->getLocation().x;
    return true;
}

// Swipes are tested before taps, so a swipe that ends on an icon turns the page and does not open
// the level. After that the first sprite hit decides: back, page buttons, then icons.
void GameGateSence::onTouchEnded(Touch* touch, Event*)
{
    const Vec2 end = touch->getLocation();
    touchEndX = end.x;
    // A 24th of the window width: 20 at a width of 480, 40 at 960. A move of exactly this length
    // still counts as a tap.
    const float threshold = 20.f * winSize.width / 480.f;
    const int page = *gameRow.curentPageNo;
    if (touchEndX - touchStartX > threshold) {
        if (page <= 1) {
            playEffect("ef_wrong.mp3");
            return;
        }
        playEffect(kClickSound);
        turnToPage(page - 1, true);
        return;
    }
    if (touchStartX - touchEndX > threshold) {
        if (page >= pageCount) {
            playEffect("ef_wrong.mp3");
            return;
        }
        playEffect(kClickSound);
        turnToPage(page + 1, false);
        return;
    }
    if (backBtn->getBoundingBox().containsPoint(end)) {
        keyback();
        return;
    }
    // Either button may be null: on the first or last page, and in games without page buttons.
    for (Sprite* button : {prevPageBtn, nextPageBtn}) {
        if (button && button->getBoundingBox().containsPoint(end)) {
            playEffect(kClickSound);
            turnToPage(button->getTag(), button == prevPageBtn);
            return;
        }
    }
    for (Sprite* icon : iconList) {
        if (!icon->getBoundingBox().containsPoint(end)) {
            continue;
        }
        if (icon->getTag() > finishedLevel + 1) {
            playEffect("ef_wrong.mp3");
            return;
        }
        playEffect(kClickSound);
        // When the level does not load, the chooser stays on screen, though the click has already
        // sounded.
        if (Scene* game = gameRow.openLevel(icon->getTag())) {
            Director::getInstance()->replaceScene(TransitionSplitCols::create(1.f, game));
        }
        return;
    }
}

// The caller must keep the page within range, as nothing is checked here. The direction only
// selects the transition.
void GameGateSence::turnToPage(int page, bool fromLeft)
{
    Scene* next = gameRow.openChooser(page, false);
    if (fromLeft) {
        Director::getInstance()->replaceScene(TransitionSlideInL::create(1.f, next));
    } else {
        Director::getInstance()->replaceScene(TransitionSlideInR::create(1.f, next));
    }
}

// Hides the free function of the same name inside this class, so effects played here follow the
// row's sound rule.
void GameGateSence::playEffect(const char* name) const
{
    gameRow.playEffect(name);
}

// Serves both the back button and the back key. Without a stored entry the module chooser opens at
// 1.
void GameGateSence::keyback()
{
    playEffect(kClickSound);
    const int itemNo = KeyValueStore::getInstance()->getIntegerForKey("savedItemNo", 1);
    Scene* chooser = GateSence::createScene(itemNo, true);
    if (gameRow.commandMaze) {
        Director::getInstance()->replaceScene(TransitionFlipX::create(1.f, chooser));
    } else {
        Director::getInstance()->replaceScene(TransitionFadeDown::create(1.f, chooser));
    }
}
