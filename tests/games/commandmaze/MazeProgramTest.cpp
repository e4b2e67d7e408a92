// The command maze game's program: dragging commands into slots, repeat
// counts, Go and Clear, the run step by step, the win, the failed run, the
// level-1 hints, and the sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/commandmaze/Game636Hero.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/GameUtil.h"
#include "tests/games/commandmaze/MazeFixture.h"

namespace {

using MazeProgramTest = MazeFixture;

// The numbers dropCommand and addCommand take. program() prints the same number before the x, so
// "3x2" reads as up, repeated twice.
constexpr int LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4;

// Matches any part of a texture's cache key, so a shared beginning such as "fog_" is enough to
// find one frame of an animation. A hidden sprite does not count, and one without a texture is
// passed over before its key is read.
bool spriteShows(testsupport::Harness& app, const std::string& picture)
{
    for (platform::Sprite* sprite : app.findNodes<platform::Sprite>()) {
        if (sprite->isVisible() && sprite->getTexture() &&
            sprite->getTexture()->getCacheKey().find(picture) != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(MazeProgramTest, CreationShowsOnlyTheFirstSlotWaiting)
{
    Game636GameSence* scene = open(2);
    ASSERT_NE(scene, nullptr);
    // Slots are numbered from 1. The hidden count labels already read "1", so a slot that gets its
    // first command starts with a single repeat.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(scene->slotState(k), k == 1 ? Game636GameSence::WAITING : Game636GameSence::EMPTY);
        EXPECT_EQ(scene->slotBackground(k)->isVisible(), k == 1);
        EXPECT_FALSE(scene->slotCount(k)->isVisible());
        EXPECT_EQ(scene->slotCount(k)->getString(), "1");
        EXPECT_FALSE(scene->runMarker(k)->isVisible());
    }
    EXPECT_FALSE(scene->goButton()->isEnabled());
    EXPECT_FALSE(scene->clearButton()->isEnabled());
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(scene->paletteCommand(c)->isVisible());
    // The hand belongs to level 1; on level 2 the scene has none from the start.
    EXPECT_EQ(scene->handHint(), nullptr);
}

TEST_F(MazeProgramTest, LevelOneIsWonThroughThePaletteAndGo)
{
    Game636GameSence* scene = open(1);
    ASSERT_NE(scene, nullptr);
    // Level 1 offers the left command alone, which is the only one its solution needs.
    EXPECT_FALSE(scene->paletteCommand(RIGHT)->isVisible());
    EXPECT_FALSE(scene->paletteCommand(UP)->isVisible());
    EXPECT_FALSE(scene->paletteCommand(DOWN)->isVisible());
    ASSERT_NE(scene->handHint(), nullptr);
    clearSounds();
    addCommand(LEFT);
    EXPECT_EQ(scene->handHint(), nullptr);
    EXPECT_FALSE(spriteShows(app(), "game636_tip_hand"));
    // Picking a command up plays the sound of its direction, and the accepted drop then plays the
    // release sound. The order matters to the comparison.
    EXPECT_EQ(effects(), (std::vector<std::string>{"game636_go_left.mp3", "ef_release.mp3"}));
    EXPECT_TRUE(spriteShows(app(), "game636_tip2_anim"));
    EXPECT_EQ(program(), "1x1");
    EXPECT_TRUE(scene->goButton()->isEnabled());
    setCount(1, 4);
    EXPECT_EQ(program(), "1x4");
    clearSounds();
    go();
    EXPECT_TRUE(scene->isProgramRunning());
    EXPECT_GT(scene->runMarker(1)->getNumberOfRunningActions(), 0u);
    // Four steps of 0.5 s; the hero's cell changes as each step starts.
    app().step(1.45);
    // At 1.45 s the third step (1.0 to 1.5 s) is under way and already counted, so the hero has
    // gone from column 5 to column 2. At 1.55 s the fourth step has begun and the cell reads
    // column 1.
    EXPECT_EQ(scene->heroCell(), platform::Vec2(2, 6));
    app().step(0.1);
    EXPECT_EQ(scene->heroCell(), platform::Vec2(1, 6));
    // The home cell is entered in heroCell() at 1.5 s, but the win waits until the hero has
    // finished walking there at 2.0 s.
    EXPECT_FALSE(scene->isOver());
    app().step(0.5);
    EXPECT_TRUE(scene->isOver());
    EXPECT_EQ(finished(636), 1);
    // Winning puts the slot back to FILLED instead of leaving it DONE or RUNNING, and its marker
    // goes away.
    EXPECT_EQ(scene->slotState(1), Game636GameSence::FILLED);
    EXPECT_FALSE(scene->runMarker(1)->isVisible());
    EXPECT_EQ(effects().back(), "ef_djgood.mp3");
    EXPECT_EQ(scene->mainButton(), nullptr);
    // The next button is looked for only after the win animation has had a second, by which time
    // the hero has shrunk to almost nothing.
    app().step(1.05);
    ASSERT_NE(scene->nextButton(), nullptr);
    EXPECT_LT(scene->hero()->getScaleX(), 0.06f);
    // rfind with position 0 can match only at the very start, so this is a "begins with" test that
    // accepts whatever ending the sound's name has.
    EXPECT_EQ(effects().back().rfind("game636_success", 0), 0u);
    tapNode(scene->nextButton());
    settle();
    ASSERT_NE(maze(), nullptr);
    // The next button replaces the scene, so the old pointer is no longer used and maze() fetches
    // the new one. The static id has to follow the level as well.
    EXPECT_EQ(maze()->levelId(), 2);
    EXPECT_EQ(Game636GameSence::id, 2);
    EXPECT_EQ(app().lastTransition().kind, "splitCols");
}

TEST_F(MazeProgramTest, StepsTakeHalfASecondAndMarkersFollowTheRunningSlot)
{
    Game636GameSence* scene = open(3);
    ASSERT_NE(scene, nullptr);
    const platform::Vec2 start = scene->startCell();
    addCommand(UP);
    setCount(1, 2);
    addCommand(RIGHT);
    setCount(2, 3);
    go();
    app().step(0.45);
    EXPECT_TRUE(scene->runMarker(1)->getNumberOfRunningActions() > 0);
    app().step(0.5);
    // At 0.95 s the second upward step is still being walked, yet both cells are counted. Up
    // lowers a cell's y, because rows are numbered from the top.
    EXPECT_EQ(scene->heroCell(), start + platform::Vec2(0, -2));
    app().step(0.1);
    // Two steps end at 1.0 s. At 1.05 s the run has therefore moved on to the second slot, and the
    // first one's marker is hidden at once.
    EXPECT_EQ(scene->slotState(1), Game636GameSence::DONE);
    EXPECT_EQ(scene->slotState(2), Game636GameSence::RUNNING);
    EXPECT_FALSE(scene->runMarker(1)->isVisible());
}

TEST_F(MazeProgramTest, WallRunFailsResetsAndKeepsTheProgram)
{
    Game636GameSence* scene = open(2);
    ASSERT_NE(scene, nullptr);
    const platform::Vec2 start = scene->startCell();
    addCommand(UP);
    setCount(1, 2);
    clearSounds();
    go();
    app().step(0.45);
    EXPECT_EQ(scene->heroCell(), start + platform::Vec2(0, -1));
    // The hero walks the whole step onto the wall before the run fails.
    app().step(0.4);
    // At 0.85 s the second step, begun at 0.5 s, has made the wall cell the hero's cell although
    // the run is still going. The failure comes when that step ends at 1.0 s.
    EXPECT_EQ(scene->heroCell(), start + platform::Vec2(0, -2));
    EXPECT_TRUE(scene->isProgramRunning());
    app().step(0.2);
    EXPECT_FALSE(scene->isProgramRunning());
    EXPECT_EQ(scene->heroCell(), start);
    // The sprite has to return along with the logical cell; checking heroCell() alone would miss a
    // hero still drawn on the wall.
    EXPECT_EQ(scene->hero()->getPosition(), scene->getPositionByBlockNo(int(start.x), int(start.y)));
    EXPECT_EQ(program(), "3x2");
    // A failed run leaves the next free slot waiting, so the player can extend the same program or
    // press Go again without rebuilding it.
    EXPECT_EQ(scene->slotState(2), Game636GameSence::WAITING);
    EXPECT_TRUE(scene->goButton()->isEnabled());
    EXPECT_TRUE(scene->clearButton()->isEnabled());
    EXPECT_EQ(effects().back().rfind("game636_fail", 0), 0u);
    EXPECT_TRUE(spriteShows(app(), "fog_"));
    EXPECT_TRUE(spriteShows(app(), "o1.png"));
    EXPECT_EQ(scene->mainButton(), nullptr);
    // A failure stores no progress.
    EXPECT_EQ(finished(636), 0);
}

TEST_F(MazeProgramTest, ProgramEndingShortOfTheHomeFailsAfterItsLastStep)
{
    Game636GameSence* scene = open(2);
    addCommand(RIGHT);
    // Home lies four cells to the right on this level, so three steps stop one short. The run is
    // still going at 1.45 s and fails just after 1.5 s, when no command is left.
    setCount(1, 3);
    go();
    app().step(1.45);
    EXPECT_TRUE(scene->isProgramRunning());
    app().step(0.1);
    EXPECT_FALSE(scene->isProgramRunning());
    EXPECT_EQ(scene->heroCell(), scene->startCell());
    EXPECT_EQ(program(), "2x3");
}

TEST_F(MazeProgramTest, HomeReachedInTheMiddleOfARepeatWinsAtOnce)
{
    Game636GameSence* scene = open(2);
    addCommand(RIGHT);
    // Nine repeats would take 4.5 s, but the hero is home after four. The win at 2.0 s shows that
    // home is checked after each step and not only at the end of a slot.
    setCount(1, 9);
    go();
    app().step(2.05);
    EXPECT_TRUE(scene->isOver());
    EXPECT_EQ(scene->heroCell(), scene->homeCell());
    EXPECT_EQ(scene->slotState(1), Game636GameSence::FILLED);
}

TEST_F(MazeProgramTest, DropsAreAcceptedWithinFortyDesignPixels)
{
    struct Case {
        float scale, dx;
        bool accepted;
    };
    // The reach grows with the window: at scale 2 a drop 80 pixels off is 40 design pixels and is
    // taken, while 82 is 41 and is refused.
    for (const Case& c : std::vector<Case>{{1, 40, true}, {1, 41, false}, {2, 80, true}, {2, 82, false}}) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.dx);
        // Each case needs a new app, since an accepted drop fills slot 1 and moves the waiting
        // slot on.
        fresh(platform::Size(480 * c.scale, 800 * c.scale));
        Game636GameSence* scene = open(2);
        clearSounds();
        dropCommand(DOWN, scene->slotBackground(1)->getPosition() + platform::Vec2(c.dx, 0));
        EXPECT_EQ(scene->slotState(1), c.accepted ? Game636GameSence::FILLED : Game636GameSence::WAITING);
        EXPECT_EQ(effects().back(), c.accepted ? "ef_release.mp3" : "ef_wrong.mp3");
        EXPECT_EQ(scene->paletteCommand(DOWN)->getPosition(), centreOf(scene->paletteCommand(DOWN)));
        // Taken or refused, the palette command ends at its resting draw order again.
        EXPECT_EQ(scene->paletteCommand(DOWN)->getLocalZOrder(), 1);
    }
}

TEST_F(MazeProgramTest, TapWithoutDragAndDropsOntoOtherSlots)
{
    Game636GameSence* scene = open(2);
    const platform::Vec2 home = scene->paletteCommand(UP)->getPosition();
    clearSounds();
    tapNode(scene->paletteCommand(UP));
    // A press that never moves still counts as a pick-up followed by a refused drop, hence both
    // sounds.
    EXPECT_EQ(effects(), (std::vector<std::string>{"game636_go_up.mp3", "ef_wrong.mp3"}));
    EXPECT_EQ(scene->paletteCommand(UP)->getPosition(), home);
    // Slot 1 is now filled, which makes slot 2 the only one that accepts a drop.
    addCommand(UP);
    clearSounds();
    // Slots lie 40 design pixels apart: these points are beyond the waiting slot's reach.
    dropCommand(LEFT, scene->slotBackground(1)->getPosition() + platform::Vec2(0, 10));
    dropCommand(LEFT, scene->slotBackground(4)->getPosition());
    EXPECT_EQ(effects(),
              (std::vector<std::string>{"game636_go_left.mp3", "ef_wrong.mp3", "game636_go_left.mp3", "ef_wrong.mp3"}));
    // Fills the nine slots left with a mix of commands: k = 2 gives 3, k = 3 gives 4 and k = 4
    // wraps round to 1.
    for (int k = 2; k <= 10; ++k)
        addCommand(k % 4 + 1);
    // 0 stands for "no slot is waiting"; real slots start at 1.
    EXPECT_EQ(scene->getWaitCommandState_RightCommandSpriteIndex(), 0);
    clearSounds();
    dropCommand(LEFT, scene->slotBackground(10)->getPosition());
    // With the program full, a drop is neither accepted nor refused aloud. Only the pick-up sound
    // is heard, and the command still goes home.
    EXPECT_EQ(effects(), std::vector<std::string>{"game636_go_left.mp3"});
    EXPECT_EQ(scene->paletteCommand(LEFT)->getPosition(), centreOf(scene->paletteCommand(LEFT)));
}

TEST_F(MazeProgramTest, CountsStayBetweenOneAndNine)
{
    Game636GameSence* scene = open(2);
    addCommand(RIGHT);
    setCount(1, 9);
    clearSounds();
    // A direct tap is needed here: setCount stops as soon as the label reads the wanted number and
    // so would not press past the limit.
    tapNode(scene->plusButton(1));
    EXPECT_EQ(scene->slotCount(1)->getString(), "9");
    EXPECT_EQ(effects(), (std::vector<std::string>{"ef_btn.mp3", "ef_wrong2.mp3"}));
    setCount(1, 1);
    clearSounds();
    tapNode(scene->minusButton(1));
    EXPECT_EQ(scene->slotCount(1)->getString(), "1");
    EXPECT_EQ(effects(), (std::vector<std::string>{"ef_btn.mp3", "ef_wrong2.mp3"}));
}

TEST_F(MazeProgramTest, ClearEmptiesTheProgramAndTheSecondHintPlaysOnce)
{
    Game636GameSence* scene = open(1);
    addCommand(LEFT);
    setCount(1, 3);
    EXPECT_EQ(app().findNodes<platform::Sprite>().size() > 0, true);
    // Long enough for the second hint to finish, so that finding it later could only mean it was
    // played again.
    app().step(3.0);
    EXPECT_FALSE(spriteShows(app(), "game636_tip2_anim"));
    tapNode(scene->clearButton());
    EXPECT_EQ(program(), "");
    EXPECT_EQ(scene->slotState(1), Game636GameSence::WAITING);
    // Clearing also resets the count, or the next command in this slot would start with three
    // repeats.
    EXPECT_EQ(scene->slotCount(1)->getString(), "1");
    EXPECT_FALSE(scene->goButton()->isEnabled());
    addCommand(LEFT);
    EXPECT_FALSE(spriteShows(app(), "game636_tip2_anim"));
    EXPECT_EQ(scene->slotCount(1)->getString(), "1");
}

TEST_F(MazeProgramTest, WhileRunningOnlyTheBackControlActs)
{
    Game636GameSence* scene = open(2);
    addCommand(RIGHT);
    setCount(1, 3);
    go();
    app().step(0.2);
    // Drops the sounds made while building the program, so the empty list below proves that the
    // three ignored actions make no sound at all.
    clearSounds();
    tapNode(scene->plusButton(1));
    tapNode(scene->clearButton());
    dropCommand(UP, scene->slotBackground(2)->getPosition());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(program(), "2x3");
    // This point of the window is the back control, the one touch that still works during a run.
    tapAt(app().percentToWindow(87, 85));
    settle();
    ASSERT_NE(layer<GameGateSence>(), nullptr);
    EXPECT_EQ(app().lastTransition().kind, "fade");
}

TEST_F(MazeProgramTest, ProgressIsStoredOnlyAboveTheFinishedLevel)
{
    // Level 2 is won in both cases: a stored 7 stays 7, while a stored 1 rises to 2.
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{7, 7}, {1, 2}}) {
        fresh();
        setFinished(636, before);
        Game636GameSence* scene = open(2);
        addCommand(RIGHT);
        setCount(1, 4);
        go();
        app().step(2.1);
        EXPECT_TRUE(scene->isOver());
        EXPECT_EQ(finished(636), after);
    }
}

TEST_F(MazeProgramTest, DuringTheWinAnimationOnlyTheBackKeyActs)
{
    Game636GameSence* scene = open(2);
    addCommand(RIGHT);
    setCount(1, 4);
    go();
    app().step(2.1);
    ASSERT_TRUE(scene->isOver());
    clearSounds();
    // The same point leaves the game during a run, but does nothing once the level is won.
    tapAt(app().percentToWindow(87, 85));
    tapNode(scene->paletteCommand(UP));
    EXPECT_TRUE(effects().empty());
    app().back();
    settle();
    EXPECT_NE(layer<GameGateSence>(), nullptr);
}

TEST_F(MazeProgramTest, SecondFingerCannotStrandADraggedCommand)
{
    Game636GameSence* scene = open(2);
    const platform::Vec2 leftHome = scene->paletteCommand(LEFT)->getPosition();
    const platform::Vec2 upHome = scene->paletteCommand(UP)->getPosition();
    app().touchDown(0, leftHome.x, leftHome.y);
    app().frames(1);
    app().touchMove(0, leftHome.x + 50, leftHome.y + 150);
    app().frames(1);
    app().touchDown(1, upHome.x, upHome.y);
    app().frames(1);
    // The second finger's press takes over the drag, and the first command returns home at that
    // moment, not when its own finger lifts.
    EXPECT_EQ(scene->paletteCommand(LEFT)->getPosition(), leftHome);
    EXPECT_EQ(scene->draggedCommand(), scene->paletteCommand(UP));
    // The first finger lifting no longer drops anything.
    app().touchUp(0, leftHome.x + 50, leftHome.y + 150);
    app().frames(1);
    EXPECT_EQ(scene->draggedCommand(), scene->paletteCommand(UP));
    const platform::Vec2 slot = scene->slotBackground(1)->getPosition();
    app().touchMove(1, slot.x, slot.y);
    app().touchUp(1, slot.x, slot.y);
    app().frames(1);
    EXPECT_EQ(program(), "3x1");
    // Go pressed while a command is held: the command goes home first.
    app().touchDown(0, leftHome.x, leftHome.y);
    app().frames(1);
    app().touchMove(0, leftHome.x + 30, leftHome.y + 200);
    app().frames(1);
    const platform::Vec2 goAt = centreOf(scene->goButton());
    // Finger 0 never lifts here, so the held command can only get home through the press on Go.
    app().touchDown(1, goAt.x, goAt.y);
    app().frames(1);
    app().touchUp(1, goAt.x, goAt.y);
    app().frames(1);
    EXPECT_TRUE(scene->isProgramRunning());
    EXPECT_EQ(scene->draggedCommand(), nullptr);
    EXPECT_EQ(scene->paletteCommand(LEFT)->getPosition(), leftHome);
}

TEST_F(MazeProgramTest, SilentWithTheSoundSwitchOff)
{
    // Switched off before the level opens, so the check covers the whole play: the pick-up and
    // drop, the refused tenth repeat, and the run that fails on the wall after 1.0 s.
    GameUtil::isSoundOpen = false;
    Game636GameSence* scene = open(2);
    addCommand(UP);
    setCount(1, 9);
    tapNode(scene->plusButton(1));
    go();
    app().step(2.0);
    EXPECT_TRUE(effects().empty());
}

TEST_F(MazeProgramTest, OddWindowKeepsTheLayoutWorking)
{
    fresh(platform::Size(600, 900));
    Game636GameSence* scene = open(2);
    addCommand(RIGHT);
    setCount(1, 4);
    go();
    app().step(2.1);
    EXPECT_TRUE(scene->isOver());
    EXPECT_EQ(scene->hero()->getPosition(), scene->getPositionByBlockNo(5, 5));
    // Each axis scales on its own: x is 220 * 1.25 = 275 and y is 460 * 1.125 = 517.5.
    EXPECT_EQ(scene->getPositionByBlockNo(5, 5), platform::Vec2(220 * 600 / 480.f, 460 * 900 / 800.f));
}

}  // namespace
