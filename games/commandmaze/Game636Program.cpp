// The command maze game's program: the palette, the ten slots with their
// states and repeat counts, Go and Clear, the touches, and running the
// program step by step to the win or the failed run.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "games/commandmaze/Game636GameSence.h"
#include "games/commandmaze/Game636Hero.h"
#include "platform/action/Blink.h"
#include "platform/action/DelayTime.h"
#include "platform/action/FadeTo.h"
#include "platform/action/MoveTo.h"
#include "platform/action/Repeat.h"
#include "platform/action/Sequence.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

// Indexed by command - 1 in the order left, right, up, down, like the other command tables here.
// The same numbering drives heroStep() and the hero's walking pictures, so a change of order must
// be made in all of them.
const char* const kPalettePictures[4] = {"game636_command_left_bottom.png", "game636_command_right_bottom.png",
                                         "game636_command_up_bottom.png", "game636_command_down_bottom.png"};
const PercentPoint kPalettePlaces[4] = {{29, 10}, {71, 10}, {29, 5}, {71, 5}};
const char* const kSlotPictures[4] = {"game636_command_left.png", "game636_command_right.png", "game636_command_up.png",
                                      "game636_command_down.png"};
const char* const kEmptySlotPicture = "game636_right_command_bg.png";
const char* const kFilledSlotPicture = "game636_right_command_bg_filled.png";
const char* const kPickUpSounds[4] = {"game636_go_left.mp3", "game636_go_right.mp3", "game636_go_up.mp3",
                                      "game636_go_down.mp3"};

// The y of slot k in percent: 70, 65, ... 25.
float slotY(int k)
{
    return 70.f - 5.f * static_cast<float>(k - 1);
}

// Text that does not start with a number gives 0, which the slot check in onCommandButtonClicked()
// then rejects.
int str2int(const std::string& text)
{
    std::istringstream in(text);
    int value = 0;
    in >> value;
    return value;
}

std::string int2str(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

Sprite* placed(const char* picture, float x, float y, float fx, float fy)
{
    Sprite* sprite = Sprite::create(picture);
    SenceEffects::placeAt(sprite, x, y);
    SenceEffects::scaleBy(sprite, fx, fy);
    return sprite;
}

}  // namespace

// Builds the widgets for all ten slots up front; later changes only show, hide or re-texture them.
// Tags and names carry the meaning the handlers read back, so they must stay in step with them.
void Game636GameSence::buildProgramPanel()
{
    addChild(placed("game636_bottom_bg.png", 50, 7.7f, 0.83f, 0.62f), 0);
    for (int command = 1; command <= 4; ++command) {
        const PercentPoint place = kPalettePlaces[command - 1];
        Sprite* sprite = placed(kPalettePictures[command - 1], place.x, place.y, 0.5f, 0.5f);
        // The tag is the command number; it later picks the sound, the way home and the command
        // put into a slot.
        sprite->setTag(command);
        addChild(sprite, 0);
        palette[command - 1] = sprite;
        paletteHome[command - 1] = sprite->getPosition();
    }
    addChild(placed("game636_right_title.png", 79, 77, 0.4f, 0.4f), 0);
    addChild(placed("game636_right_bg.png", 78, 45, 0.38f, 0.55f), 0);
    for (int k = 1; k <= kSlots; ++k) {
        const float y = slotY(k);
        Sprite* background = placed(kEmptySlotPicture, 78.6f, y, 0.85f, 0.35f);
        addChild(background, 0);
        Sprite* picture = Sprite::create(kSlotPictures[0]);
        picture->setPosition(background->getPosition());
        SenceEffects::scaleBy(picture, 0.5f, 0.5f);
        picture->setTag(1);
        addChild(picture, 0);
        Label* count = Label::createWithSystemFont("1", "Arial", 38);
        count->setTextColor(Color4B{255, 0, 0, 255});
        count->setAnchorPoint(Vec2(0.5f, 0.5f));
        SenceEffects::placeAt(count, 73.5f, y + 0.15f);
        SenceEffects::scaleBy(count, 0.5f, 0.5f);
        addChild(count, 0);
        std::snprintf(nameBuffer(), nameBufferSize(), "%d", k);
        // Copied into a string of its own, as the shared buffer is rewritten for the next slot.
        const std::string slotName = nameBuffer();
        ui::Button* buttons[2] = {};
        const char* pictures[2] = {"game636_command_btn_jia.png", "game636_command_btn_jian.png"};
        const float xs[2] = {85.f, 92.f}, dys[2] = {0.35f, 0.25f};
        for (int b = 0; b < 2; ++b) {
            buttons[b] = ui::Button::create(pictures[b]);
            SenceEffects::placeAt(buttons[b], xs[b], y + dys[b]);
            SenceEffects::scaleBy(buttons[b], 0.3f, 0.3f);
            // Tag 1 raises the count and tag 2 lowers it; the name tells which slot the button
            // belongs to.
            buttons[b]->setTag(b + 1);
            buttons[b]->setName(slotName);
            buttons[b]->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) {
                onCommandButtonClicked(sender, static_cast<int>(type));
            });
            addChild(buttons[b], 0);
        }
        Sprite* marker = placed("game636_commad_run_tip.png", 57, y + 0.1f, 0.2f, 0.2f);
        marker->setVisible(false);
        addChild(marker, 0);
        slotBg[k - 1] = background;
        slotPicture[k - 1] = picture;
        slotCountLabel[k - 1] = count;
        slotPlus[k - 1] = buttons[0];
        slotMinus[k - 1] = buttons[1];
        slotMarker[k - 1] = marker;
        // Only slot 1 waits at first. Filling a slot passes the waiting state on, so at most one
        // slot waits at a time.
        slotStates[k - 1] = k == 1 ? WAITING : EMPTY;
    }
    auto addButton = [this](const char* normal, const char* pressed, float x, auto handler) {
        ui::Button* button = ui::Button::create(normal, pressed);
        SenceEffects::placeAt(button, x, 19);
        SenceEffects::scaleBy(button, 0.25f, 0.25f);
        // Go and Clear stay disabled until the first command lands in a slot.
        button->setEnabled(false);
        button->addTouchEventListener([this, handler](Ref* sender, ui::Widget::TouchEventType type) {
            (this->*handler)(sender, static_cast<int>(type));
        });
        addChild(button, 0);
        return button;
    };
    goBtn = addButton("game636_right_btn_go.png", "game636_right_btn_go_light.png", 70,
                      &Game636GameSence::onGoButtonClicked);
    clearBtn = addButton("game636_right_btn_clear.png", "game636_right_btn_clear_light.png", 88,
                         &Game636GameSence::onClearButtonClicked);
}

// Makes the slot widgets match slotStates; call it after a slot becomes empty, waiting or filled.
// A running or finished slot looks like a filled one, so the run itself needs no refresh.
void Game636GameSence::updateRightCommandByState()
{
    for (int k = 0; k < kSlots; ++k) {
        const bool shown = slotStates[k] != EMPTY;
        // Relies on the order of SlotState: FILLED, RUNNING and DONE all hold a command, EMPTY and
        // WAITING do not.
        const bool holds = slotStates[k] >= FILLED;
        slotBg[k]->setVisible(shown);
        // The drop well only where a command may still be dropped.
        slotBg[k]->setTexture(std::string(holds ? kFilledSlotPicture : kEmptySlotPicture));
        slotPicture[k]->setVisible(holds);
        slotCountLabel[k]->setVisible(holds);
        slotPlus[k]->setVisible(holds);
        slotMinus[k]->setVisible(holds);
    }
}

int Game636GameSence::getWaitCommandState_RightCommandSpriteIndex() const
{
    for (int k = 0; k < kSlots; ++k) {
        if (slotStates[k] == WAITING) {
            return k + 1;
        }
    }
    return 0;
}

bool Game636GameSence::isNear(float x1, float y1, float x2, float y2) const
{
    // The limits scale with the window and include the edge: at 960 x 1600 a command counts as
    // near up to 80 px away on either axis.
    return std::fabs(x1 - x2) <= 40.f * winSize.width / 480.f && std::fabs(y1 - y2) <= 40.f * winSize.height / 800.f;
}

bool Game636GameSence::onPlayTouchBegan(Touch* touch, Event*)
{
    // The program cannot be edited while it runs, so no command is picked up.
    if (programRunning) {
        return true;
    }
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    for (Sprite* command : palette) {
        if (!command->isVisible() || !command->getBoundingBox().containsPoint(point)) {
            continue;
        }
        // A second finger takes over: the command held so far goes home first.
        returnDraggedCommand();
        stopFirstTip();
        playEffect(kPickUpSounds[command->getTag() - 1]);
        dragged = command;
        draggingTouch = touch->getId();
        // Lifts the command above the panel pictures, which sit at order 0.
        dragged->setLocalZOrder(1);
    }
    return true;
}

void Game636GameSence::onPlayTouchMoved(Touch* touch, Event*)
{
    // Only the finger that picked the command up may move it; other touches are ignored.
    if (isOver() || !dragged || programRunning || touch->getId() != draggingTouch) {
        return;
    }
    dragged->setPosition(convertToNodeSpace(touch->getLocation()));
}

void Game636GameSence::onPlayTouchEnded(Touch* touch, Event*)
{
    if (isOver() || !dragged || programRunning || touch->getId() != draggingTouch) {
        return;
    }
    // With all ten slots filled this is 0, and the command goes home without a sound.
    const int waiting = getWaitCommandState_RightCommandSpriteIndex();
    if (waiting > 0) {
        const Vec2 target = slotBg[waiting - 1]->getPosition();
        if (isNear(target.x, target.y, dragged->getPositionX(), dragged->getPositionY())) {
            playEffect("ef_release.mp3");
            addOneRightCommand(dragged->getTag(), waiting);
        } else {
            playEffect("ef_wrong.mp3");
        }
    }
    // Done last, because the drop above still reads the dragged sprite's tag and position. The
    // palette picture goes home even after a hit, so the same command can be used again.
    returnDraggedCommand();
}

void Game636GameSence::returnDraggedCommand()
{
    if (dragged) {
        dragged->setPosition(paletteHome[dragged->getTag() - 1]);
        dragged = nullptr;
        draggingTouch = -1;
    }
}

// Fills the waiting slot and opens the next one, which keeps the filled slots in one unbroken run
// from slot 1. The repeat count is not touched: it is still 1 from the set-up or from Clear.
void Game636GameSence::addOneRightCommand(int command, int slot)
{
    Sprite* picture = slotPicture[slot - 1];
    picture->setTag(command);
    if (command >= 1 && command <= 4) {
        picture->setTexture(std::string(kSlotPictures[command - 1]));
    }
    slotStates[slot - 1] = FILLED;
    if (slot + 1 <= kSlots) {
        // Slots count from 1 but the array from 0, so index `slot` is the following slot: filling
        // slot 1 sets index 1, slot 2, to waiting. After slot 10 nothing waits.
        slotStates[slot] = WAITING;
    }
    updateRightCommandByState();
    // Shown once per game layer, even if Clear empties slot 1 and it is filled again.
    if (slot == 1 && levelId() == 1 && !secondHintShown) {
        const Vec2 at = slotBg[0]->getPosition();
        runAnimOnce("game636_tip2_anim", 5, at.x + 26.f * winSize.width / 480.f, at.y, 0.5f, 0.5f);
        secondHintShown = true;
    }
    goBtn->setEnabled(true);
    clearBtn->setEnabled(true);
}

bool Game636GameSence::buttonsActive() const
{
    return !isOver() && !programRunning;
}

// Shared by the plus and minus buttons of the ten slots. The label text is the only store of the
// count: it is read, changed within 1 to 9 and written back, so 9 plus one stays 9 with a warning
// sound.
void Game636GameSence::onCommandButtonClicked(Ref* sender, int touchEventType)
{
    if (touchEventType != static_cast<int>(ui::Widget::TouchEventType::ENDED) || !buttonsActive()) {
        return;
    }
    playEffect(kClickSound);
    auto* button = static_cast<ui::Button*>(sender);
    const int slot = str2int(button->getName());
    if (slot < 1 || slot > kSlots) {
        return;
    }
    Label* label = slotCountLabel[slot - 1];
    int count = str2int(label->getString());
    if (button->getTag() == 1) {
        if (count < 9) {
            ++count;
        } else {
            playEffect("ef_wrong2.mp3");
        }
    } else if (count > 1) {
        --count;
    } else {
        playEffect("ef_wrong2.mp3");
    }
    label->setString(int2str(count));
}

void Game636GameSence::onGoButtonClicked(Ref*, int touchEventType)
{
    if (touchEventType != static_cast<int>(ui::Widget::TouchEventType::ENDED) || !buttonsActive()) {
        return;
    }
    playEffect(kClickSound);
    // Must come before the run starts: moves and releases are ignored while it lasts, so a command
    // still held would be left hanging where it was.
    returnDraggedCommand();
    runRightCommand(1);
}

void Game636GameSence::onClearButtonClicked(Ref*, int touchEventType)
{
    if (touchEventType != static_cast<int>(ui::Widget::TouchEventType::ENDED) || !buttonsActive()) {
        return;
    }
    playEffect(kClickSound);
    clearAllRightCommand();
}

// Returns to the state buildProgramPanel() set up. Counts go back to 1 here because
// addOneRightCommand() does not reset them; the old command tags may stay, as filling a slot
// overwrites them.
void Game636GameSence::clearAllRightCommand()
{
    for (int k = 0; k < kSlots; ++k) {
        slotStates[k] = k == 0 ? WAITING : EMPTY;
        slotCountLabel[k]->setString("1");
    }
    updateRightCommandByState();
    goBtn->setEnabled(false);
    clearBtn->setEnabled(false);
}

// Starts one slot's command and returns; the steps then go on through heroMovetOneStepCallback(),
// which calls this again for the next slot. A run therefore ends only in that callback or in
// resetAll().
void Game636GameSence::runRightCommand(int slot)
{
    programRunning = true;
    goBtn->setEnabled(false);
    clearBtn->setEnabled(false);
    // Counts the commands still to run, since finished slots are DONE. With three commands the
    // count is 3, 2, 1 and then 0 at slot 4, which means the program ran out before the home was
    // reached.
    filledSlotCount = 0;
    for (int state : slotStates) {
        filledSlotCount += state == FILLED ? 1 : 0;
    }
    if (filledSlotCount == 0 || slot > kSlots) {
        resetAll();
        return;
    }
    runningCommand = slotPicture[slot - 1]->getTag();
    remainingRepeats = str2int(slotCountLabel[slot - 1]->getString());
    runningSlot = slot;
    slotStates[slot - 1] = RUNNING;
    showCommandRunTip(slot);
    heroStep(runningCommand);
}

// Judges the cell the hero has just reached, wall before home. It runs after each single step, so
// passing over the home in the middle of a repeated command wins at once.
void Game636GameSence::heroMovetOneStepCallback()
{
    if (isAtWall(heroColumn, heroRow)) {
        resetAll();
        return;
    }
    if (isAtHome(heroColumn, heroRow)) {
        playEffect("ef_djgood.mp3");
        // Set before the win animation, so the buttons and drags stay dead while the hero shrinks.
        setOver(true);
        programRunning = false;
        commandReset();
        storeLevelProgress();
        runHeroWinAnim();
        return;
    }
    // The step just made is counted here: a count of 3 leaves 2, then 1, then 0, giving exactly
    // three steps before the slot is done.
    remainingRepeats -= 1;
    if (remainingRepeats >= 1) {
        heroStep(runningCommand);
        return;
    }
    slotStates[runningSlot - 1] = DONE;
    stopCommandRunTip(runningSlot);
    runRightCommand(runningSlot + 1);
}

// Ends a failed run and leaves the program ready for another Go. The name buffer is shared, so the
// sound is played before runAnimOnce() writes picture names into it.
void Game636GameSence::resetAll()
{
    programRunning = false;
    std::snprintf(nameBuffer(), nameBufferSize(), "%s%d%s", "game636_fail", std::rand() % 2 + 1, ".mp3");
    playEffect(nameBuffer());
    // The first effect must come before heroReset() to appear where the run failed; the second,
    // after it, appears on the start cell.
    runAnimOnce("fog_", 4, heroSprite->getPositionX(), heroSprite->getPositionY(), 0.8f, 0.1f);
    heroReset();
    commandReset();
    goBtn->setEnabled(true);
    clearBtn->setEnabled(true);
    runAnimOnce("o", 4, heroSprite->getPositionX(), heroSprite->getPositionY(), 0.8f, 0.2f);
}

// Turns running and finished slots back into filled ones, without which the next Go would find no
// command to run. Waiting and empty slots keep their state.
void Game636GameSence::commandReset()
{
    for (int k = 0; k < kSlots; ++k) {
        if (slotStates[k] == RUNNING || slotStates[k] == DONE) {
            slotStates[k] = FILLED;
        }
        // A run that ends inside a slot leaves that slot's marker blinking, so the markers are
        // stopped here too.
        stopCommandRunTip(k + 1);
    }
}

void Game636GameSence::showCommandRunTip(int slot)
{
    Sprite* marker = slotMarker[slot - 1];
    marker->setVisible(true);
    marker->runAction(RepeatForever::create(Blink::create(1.f, 2)));
}

void Game636GameSence::stopCommandRunTip(int slot)
{
    Sprite* marker = slotMarker[slot - 1];
    marker->stopAllActions();
    // Hidden after the actions stop, because a blink cut short can leave the marker visible.
    marker->setVisible(false);
}

void Game636GameSence::showFirstTip(const Vec2& from, const Vec2& to)
{
    hand = Sprite::create("game636_tip_hand.png");
    hand->setPosition(from);
    SenceEffects::scaleBy(hand, 0.6f, 0.6f);
    hand->setAnchorPoint(Vec2(0.5f, 0.8f));
    addChild(hand, 3);
    // One round takes 3.1 s: the hand rests, glides to the slot, rests, and fades out so that its
    // quick way back is not seen.
    hand->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), MoveTo::create(1.8f, to), DelayTime::create(0.5f),
                          FadeOut::create(0.1f), MoveTo::create(0.1f, from), FadeIn::create(0.1f)})));
}

// Called at each pick-up, so it must cope with no hand: there is none after the first pick-up or
// on levels other than 1.
void Game636GameSence::stopFirstTip()
{
    // Forgotten once removed, so that nothing reaches it afterwards.
    if (hand) {
        hand->stopAllActions();
        hand->setVisible(false);
        hand->removeFromParent();
        hand = nullptr;
    }
}
