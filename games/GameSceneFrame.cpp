/*
 * Builds the fixed part of a level scene around whatever createPlay() adds, and carries the level
 * from entry to its result. In games with a time limit, a one-second clock polls playState(). The
 * play only sets a state, and the next tick turns it into stored progress and a result panel.
 * Touches go first to the panel or the back control, and what those leave goes to the play's
 * hooks. Everything that differs between games, from pictures to scene factories, is read from the
 * game's row.
 */
#include "games/GameSceneFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/director/Director.h"
#include "platform/director/Transitions.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/ProgressTimer.h"
#include "shell/GameUtil.h"
#include "shell/ScreenHelpers.h"
#include "shell/ScreenListeners.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

// Above the ground at -2, so that the HUD and the result panel cover a play that stays below 3.
constexpr int kFrameZ = 3;

}  // namespace

// The game number must be in the games list, because the row found is dereferenced at once and
// kept by reference for the scene's whole life.
GameSceneFrame::GameSceneFrame(int game, int id) : gameRow(*GameRows::find(game)), level(id) {}

// The order matters: the row's times are copied before the HUD prints them, and the HUD stands
// before createPlay(), so a play can already ask hudBottom() for its free height. The clock and
// the touch listeners come last, so a play that fails to load leaves neither behind.
bool GameSceneFrame::init()
{
    if (!Layer::init()) {
        return false;
    }
    beginScreen(MusicOnEntry::Keep);
    if (GameUtil::isSoundOpen) {
        AudioEngine* audio = AudioEngine::getInstance();
        stopMusic();
        // The command maze game keeps whatever music volume was set before; the other games play
        // theirs at half.
        if (!gameRow.commandMaze) {
            audio->setBackgroundMusicVolume(0.5f);
        }
        audio->playBackgroundMusic(gameRow.gameMusic, true);
    }
    // For game 22 this makes the key "finishGateId_game22"; a key never stored reads as 0, meaning
    // no level finished.
    std::snprintf(nameBuf, nameBufferSize(), "%s%d", "finishGateId_game", gameRow.game);
    finishedAtEntry = KeyValueStore::getInstance()->getIntegerForKey(nameBuf, 0);
    totalSeconds = secondsLeft = gameRow.totalSeconds;
    const bool clockGame = gameRow.totalSeconds > 0;
    if (clockGame) {
        buildHud();
    }
    if (!createPlay()) {
        return false;
    }
    if (clockGame) {
        schedule([this](float dt) { clockTick(dt); }, 1.f, "clock");
    }

    listenToTouchesAndBack(
        this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); },
        [this](Touch* touch, Event* event) { onPlayTouchEnded(touch, event); }, [this] { keyback(); },
        [this](Touch* touch, Event* event) { onPlayTouchMoved(touch, event); },
        [this](Touch* touch, Event* event) { onPlayTouchCancelled(touch, event); });
    return true;
}

// Places are percentages of the window. The position reached here is also recorded in hudPlaces,
// since keepHudInView() later overwrites the node's own position.
Sprite* GameSceneFrame::addHudSprite(const std::string& picture, float xPercent, float yPercent, float fx, float fy)
{
    Sprite* sprite = Sprite::create(picture);
    SenceEffects::placeAt(sprite, xPercent, yPercent);
    SenceEffects::scaleBy(sprite, fx, fy);
    addChild(sprite, kFrameZ);
    hudPlaces.emplace_back(sprite, sprite->getPosition());
    return sprite;
}

Label* GameSceneFrame::addHudLabel(int value, Node* besides)
{
    std::snprintf(nameBuf, nameBufferSize(), "%d", value);
    Label* label = Label::createWithSystemFont(nameBuf, "Arial", 22);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The number sits 18 scaled units to the right of its icon's centre, at the same height.
    label->setPosition(besides->getPositionX() + 18.f * SenceEffects::scaleX(), besides->getPositionY());
    SenceEffects::scaleBy(label, 1, 1);
    addChild(label, kFrameZ);
    hudPlaces.emplace_back(label, label->getPosition());
    return label;
}

void GameSceneFrame::buildHud()
{
    const Vec2 icon = gameRow.hudIconScale;
    addHudSprite("game_top.png", 50, 91, 1, 1);
    addHudSprite("progessbg.png", 50, gameRow.progressBackgroundY, 1, 1);
    progress = ProgressTimer::create(Sprite::create("progess.png"));
    progress->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x only, the bar keeps its left end and
    // shortens from the right.
    progress->setMidpoint(Vec2(0.f, 0.5f));
    progress->setBarChangeRate(Vec2(1.f, 0.f));
    progress->setPercentage(100.f);
    progress->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(progress, 50, gameRow.progressBarY);
    SenceEffects::scaleBy(progress, 1, 1);
    addChild(progress, kFrameZ);
    hudPlaces.emplace_back(progress, progress->getPosition());
    levelText = addHudLabel(level, addHudSprite("game_gate.png", gameRow.levelIconX, 87, icon.x, icon.y));
    secondsText = addHudLabel(totalSeconds, addHudSprite("game_time.png", gameRow.timeIconX, 87, icon.x, icon.y));
    // A row without a star icon leaves starText null, which setStarCount() checks for.
    if (gameRow.starIconX > 0.f) {
        starText = addHudLabel(stars, addHudSprite("game_star.png", gameRow.starIconX, 87, icon.x, icon.y));
    }
    backControl = addHudSprite("btn_fallback.png", gameRow.backControl.x, gameRow.backControl.y, 1, 1);
}

// Children move with the layer, so the offset is taken off again. With the layer at x -100, a node
// whose window place is 240 is put at 340 and still shows at 240. Starting from the recorded place
// keeps repeated calls from adding up.
void GameSceneFrame::keepHudInView()
{
    const Vec2 offset = viewOffset();
    for (const auto& [node, place] : hudPlaces) {
        node->setPosition(place.x - offset.x, place.y - offset.y);
    }
}

Sprite* GameSceneFrame::addGround(const std::string& picture)
{
    Sprite* ground = Sprite::create(picture);
    SenceEffects::placeAt(ground, 50, 50);
    SenceEffects::scaleBy(ground, 1, 1);
    addChild(ground, -2);
    return ground;
}

float GameSceneFrame::hudBottom() const
{
    float bottom = Director::getInstance()->getWinSize().height;
    for (const auto& [node, place] : hudPlaces) {
        // The box is shifted back to the window place before it is compared. A node moved from y
        // 750 to 780 with its box bottom at 730 counts as 700.
        bottom = std::min(bottom, node->getBoundingBox().getMinY() + place.y - node->getPositionY());
    }
    return bottom;
}

void GameSceneFrame::setStarCount(int count)
{
    stars = count;
    if (starText) {
        std::snprintf(nameBuf, nameBufferSize(), "%d", stars);
        starText->setString(nameBuf);
    }
}

// The state is looked at before the countdown, so a play that ends between ticks gets its panel up
// to a second later, without losing another second. A time-out works the same way: onTimeOut()
// only changes the state, and the following tick shows the result.
void GameSceneFrame::clockTick(float)
{
    if (!runningFlag || overFlag) {
        return;
    }
    const PlayState state = playState();
    if (state == PlayState::kWon) {
        winFlag = true;
        // Once set, later ticks return at the top, so the result is stored and shown once, and
        // touches go to the panel.
        overFlag = true;
        storeLevelProgress();
        if (gameRow.starIcons) {
            storeStarRecord();
        }
        showResult(true);
        return;
    }
    if (state == PlayState::kLost) {
        winFlag = false;
        overFlag = true;
        showResult(false);
        return;
    }
    // A paused clock still notices a win or a loss, because both were handled above.
    if (!clockCounts()) {
        return;
    }
    // With 120 seconds in total, 90 left gives a bar at 75 percent.
    secondsLeft -= 1;
    // In floating point: whole-number division would empty the bar at once.
    const float percent = static_cast<float>(secondsLeft) / static_cast<float>(totalSeconds) * 100.f;
    progress->setPercentage(std::min(percent, 100.f));
    std::snprintf(nameBuf, nameBufferSize(), "%d", secondsLeft);
    secondsText->setString(nameBuf);
    // The warning sounds on each counted second from 9 down to 0.
    if (secondsLeft <= 9) {
        AudioEngine::getInstance()->playEffect("ef_clock.mp3", false, 1.f, 0.f, 1.f);
    }
    if (secondsLeft <= 0) {
        onTimeOut();
    }
}

void GameSceneFrame::storeLevelProgress()
{
    // Replaying an earlier level must not lower the record: with 5 finished at entry, winning
    // level 3 writes nothing and winning level 6 writes 6.
    if (level > finishedAtEntry) {
        std::snprintf(nameBuf, nameBufferSize(), "%s%d", "finishGateId_game", gameRow.game);
        KeyValueStore::getInstance()->setIntegerForKey(nameBuf, level);
    }
}

void GameSceneFrame::storeStarRecord()
{
    std::snprintf(nameBuf, nameBufferSize(), "%s%d", "game2_gate_star_", level);
    KeyValueStore* store = KeyValueStore::getInstance();
    // Only a better count is written: after a stored 2, a 3 replaces it and a 1 does not. A
    // missing record counts as 0, so a win without stars stores nothing.
    if (store->getIntegerForKey(nameBuf, 0) < stars) {
        store->setIntegerForKey(nameBuf, stars);
    }
}

void GameSceneFrame::showResult(bool win)
{
    const Vec2 offset = viewOffset();
    // Places a picture by window percentages, then takes off the layer's offset so that it shows
    // in the window even when the play has scrolled.
    auto add = [this, offset](const std::string& picture, float x, float y, float factor) {
        Sprite* sprite = Sprite::create(picture);
        SenceEffects::placeAt(sprite, x, y);
        sprite->setPosition(sprite->getPositionX() - offset.x, sprite->getPositionY() - offset.y);
        SenceEffects::scaleBy(sprite, factor, factor);
        addChild(sprite, kFrameZ);
        return sprite;
    };
    add("resultbg.png", 50, 50, 1);
    if (gameRow.commandMaze) {
        // The remainder plus one gives 1 to 3, which picks one of three success sounds.
        std::snprintf(nameBuf, nameBufferSize(), "%s%d%s", "game636_success", std::rand() % 3 + 1, ".mp3");
        playEffect(nameBuf);
    } else {
        playEffect(win ? "result_success.mp3" : "result_fail.mp3");
    }
    const bool lastLevel = level >= gameRow.levels;
    // In a game of 9 levels, winning level 9 shows the last-level panel and winning level 8 the
    // ordinary one; a loss shows the fail panel at any level.
    const std::string panel = !win ? "resultbg_fail.png" : (lastLevel ? gameRow.lastLevelWinPanel : gameRow.winPanel);
    add(panel, 50, 45, 0.6f);
    mainBtn = add("btn_main.png", 32, 38, 1);
    retryBtn = add("btn_retry.png", 50, 38, 1);
    // Without a following level nextBtn stays null, and onTouchBegan() skips it.
    if (win && !lastLevel) {
        nextBtn = add("btn_start.png", 68, 38, 1);
    }
}

// Decides who gets a touch, in order: nobody before a clock game runs, only the panel's buttons
// once the level is over, then the back control, and last the play.
bool GameSceneFrame::onTouchBegan(Touch* touch, Event* event)
{
    const bool clockGame = gameRow.totalSeconds > 0;
    // The touch is claimed but does nothing, so even the back control is dead until the play calls
    // setRunning(true).
    if (clockGame && !runningFlag) {
        return true;
    }
    // Bounding boxes are in the layer's coordinates, which differ from the window's once the layer
    // has moved. The play is handed the untouched event and has to convert for itself.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (overFlag) {
        if (mainBtn && mainBtn->getBoundingBox().containsPoint(point)) {
            // keyback() plays the click itself and picks this game's own transition.
            if (gameRow.commandMaze) {
                keyback();
            } else {
                playEffect(kClickSound);
                Scene* chooser = gameRow.openChooser(gameRow.pageOf(level), true);
                Director::getInstance()->replaceScene(TransitionFadeDown::create(1.f, chooser));
            }
        } else if (retryBtn && retryBtn->getBoundingBox().containsPoint(point)) {
            playEffect(kClickSound);
            openLevel(level);
        } else if (nextBtn && nextBtn->getBoundingBox().containsPoint(point)) {
            playEffect(kClickSound);
            openLevel(level + 1);
        }
        return true;
    }
    if (backControl && backControl->getBoundingBox().containsPoint(point)) {
        keyback();
        return true;
    }
    return onPlayTouchBegan(touch, event);
}

bool GameSceneFrame::onPlayTouchBegan(Touch*, Event*)
{
    return true;
}

// Serves both retry, with the same number, and next, with the number plus one. The new scene is
// made before the running one is replaced.
void GameSceneFrame::openLevel(int id)
{
    // A level that does not load keeps the panel up.
    if (Scene* game = gameRow.openLevel(id)) {
        Director::getInstance()->replaceScene(TransitionSplitCols::create(1.f, game));
    }
}

// Reached from the back control, the back handler and the command maze's main button. It does not
// look at the running flag, so the back handler also works while a level is still waiting to
// start.
void GameSceneFrame::keyback()
{
    playEffect(kClickSound);
    Scene* chooser = gameRow.openChooser(gameRow.pageOf(level), true);
    if (gameRow.commandMaze) {
        Director::getInstance()->replaceScene(TransitionFade::create(1.f, chooser));
    } else {
        Director::getInstance()->replaceScene(TransitionFadeDown::create(1.f, chooser));
    }
}

void GameSceneFrame::playEffect(const char* name) const
{
    gameRow.playEffect(name);
}
