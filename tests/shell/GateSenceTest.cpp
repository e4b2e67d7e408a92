/*
 * Drives the chooser scene through the test harness and reads the results from outside: the scroll
 * position of the list, the recorded audio calls, the saved entry and the kind of the last
 * transition. A scene is created for a 1-based entry with a flag for changing the music, then
 * touched, swiped or wheeled at positions given in percent of the window. Where the sound switch
 * matters it is set before the scene is created, and after fresh() where a case starts with that.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/ui/ListView.h"
#include "tests/shell/ShellApp.h"

namespace shelltest {
namespace {

using GateSenceTest = ShellApp;

// The window x of the centre of the list entry with that 0-based index.
float entryCentreX(platform::ui::ListView* list, int index)
{
    platform::ui::Widget* item = list->getItem(index);
    const platform::Size size = item->getContentSize();
    // The centre is computed in the item's own space and then converted, so the result follows the
    // scrolling of the list.
    return item->convertToWorldSpace(platform::Vec2(size.width * 0.5f, size.height * 0.5f)).x;
}

TEST_F(GateSenceTest, OpensCentredOnTheGivenEntry)
{
    for (const int entry : {1, 5, 9}) {
        SCOPED_TRACE(entry);
        // Entries count from 1 and list items from 0, so entry 5 is item 4. Its centre must land
        // at x 240 within one unit, and the first and last entries must be centred just like a
        // middle one.
        harness().runScene(GateSence::createScene(entry, true));
        EXPECT_EQ(GateSence::itemNo, entry);
        auto lists = harness().findNodes<platform::ui::ListView>();
        // Fatal on purpose, as the lines below index into the result.
        ASSERT_EQ(lists.size(), 1u);
        ASSERT_EQ(lists[0]->getItems().size(), 9u);
        EXPECT_NEAR(entryCentreX(lists[0], entry - 1), 240.f, 1.f);
    }
}

TEST_F(GateSenceTest, MusicRestartsOnlyWithTheSwitchOnAndWhenAsked)
{
    struct Case {
        bool soundOn;
        bool change;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {true, true, {"stopBackgroundMusic", "setBackgroundMusicVolume", "playBackgroundMusic"}},
        {true, false, {}},
        {false, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundOn << ", change " << c.change);
        fresh();
        GameUtil::isSoundOpen = c.soundOn;
        platform::RecordingAudioEngine& audio = testsupport::recordingAudio();
        // Other music is already playing when the scene comes, so a restart shows up as a stop
        // followed by a start. Clearing the record afterwards leaves just the calls made for the
        // scene.
        audio.playBackgroundMusic("bgmusic_menu.mp3", true);
        audio.clearCalls();
        harness().runScene(GateSence::createScene(1, c.change));
        std::vector<std::string> kinds;
        for (const platform::AudioCall& call : audio.calls()) {
            kinds.push_back(call.kind);
        }
        EXPECT_EQ(kinds, c.calls);
        // In the expected order, index 1 is the volume and index 2 the start of the music.
        if (!c.calls.empty()) {
            EXPECT_FLOAT_EQ(audio.calls()[1].volume, 0.5f);
            EXPECT_EQ(audio.calls()[2].path, "bgmusic_gate.mp3");
            EXPECT_TRUE(audio.calls()[2].loop);
            EXPECT_EQ(audio.currentMusic(), "bgmusic_gate.mp3");
        }
    }
}

TEST_F(GateSenceTest, BackControlCountsWhereTheTouchEnds)
{
    struct Case {
        const char* what;
        float downX, downY, upX, upY;
        bool back;
    };
    // The middle two cases tell the rules apart: a touch that slides from 40, 5 onto 10, 7 goes
    // back, while the reverse slide does nothing. A control that went by the starting point would
    // fail both.
    const std::vector<Case> cases = {
        {"tap on it", 10, 7, 10, 7, true},
        {"begins beside, ends on it", 40, 5, 10, 7, true},
        {"begins on it, ends beside", 10, 7, 40, 5, false},
        {"beside it", 40, 5, 40, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        GameUtil::isSoundOpen = false;
        harness().runScene(GateSence::createScene(1, true));
        harness().touchDownPercent(0, c.downX, c.downY);
        // A frame after each step keeps down, move and up from falling into a single frame.
        harness().frames(1);
        harness().touchMovePercent(0, c.upX, c.upY);
        harness().frames(1);
        harness().touchUpPercent(0, c.upX, c.upY);
        harness().frames(1);
        EXPECT_EQ(harness().lastTransition().kind, c.back ? "fade" : "none");
        // The chooser's click ignores the sound switch.
        EXPECT_EQ(testsupport::recordingAudio().count("playEffect", "ef_btn.mp3"), c.back ? 1u : 0u);
    }
}

TEST_F(GateSenceTest, BackKeyActsWhenReleased)
{
    harness().runScene(GateSence::createScene(3, true));
    platform::EventDispatcher* input = platform::Director::getInstance()->getEventDispatcher();
    input->queueKeyPressed(platform::KeyCode::BACK);
    // Two frames with the key held show that the press alone neither clicks nor starts a
    // transition.
    harness().frames(2);
    EXPECT_EQ(harness().lastTransition().kind, "none");
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
    input->queueKeyReleased(platform::KeyCode::BACK);
    harness().frames(1);
    EXPECT_EQ(harness().lastTransition().kind, "fade");
    EXPECT_FLOAT_EQ(harness().lastTransition().duration, 1.f);
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect", "ef_btn.mp3"), 1u);
    // The fade takes 1 s, so 1.1 s carries it past its end and the menu is there.
    harness().step(1.1);
    EXPECT_FALSE(harness().findNodes<MenuSence>().empty());
    // Entry 3 was shown but not chosen. A stored 3 would fail here, while a missing key reads as
    // the default 1.
    EXPECT_EQ(store().getIntegerForKey("savedItemNo", 1), 1);
}

TEST_F(GateSenceTest, TappingAnEntryRemembersItAndClicksEvenWithSoundOff)
{
    for (const int entry : {1, 9}) {
        SCOPED_TRACE(entry);
        fresh();
        GameUtil::isSoundOpen = false;
        harness().runScene(GateSence::createScene(entry, true));
        // Opening the scene centred on the entry has put it under this point, so one tap position
        // serves for both ends of the list.
        harness().tap(50, 45);
        // The default 0 is no entry number, so a key that was not written cannot pass.
        EXPECT_EQ(store().getIntegerForKey("savedItemNo", 0), entry);
        EXPECT_EQ(testsupport::recordingAudio().count("playEffect", "ef_btn.mp3"), 1u);
    }
}

TEST_F(GateSenceTest, OnlyTheEndOfASelectionOpensAnEntry)
{
    GameUtil::isSoundOpen = false;
    harness().runScene(GateSence::createScene(9, true));
    harness().touchDownPercent(0, 50, 45);
    // While the finger is down the selection has merely begun, and nothing may be saved or played
    // yet.
    harness().frames(2);
    EXPECT_FALSE(store().hasKey("savedItemNo"));
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
    harness().touchUpPercent(0, 50, 45);
    harness().frames(1);
    EXPECT_EQ(store().getIntegerForKey("savedItemNo", 0), 9);
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect", "ef_btn.mp3"), 1u);
}

TEST_F(GateSenceTest, ASelectionWithoutAnEntryIsNotRemembered)
{
    harness().runScene(GateSence::createScene(1, true));
    // The handler is called directly, because a tap on the list would choose an entry first. It
    // has to accept a null sender and a missing index, storing nothing and starting no transition.
    GateSence* gate = layer<GateSence>();
    ASSERT_NE(gate, nullptr);
    // No entry was pressed yet, so the list reports no selected index.
    gate->selectedItemEvent(nullptr, true);
    EXPECT_FALSE(store().hasKey("savedItemNo"));
    EXPECT_EQ(harness().lastTransition().kind, "none");
}

TEST_F(GateSenceTest, SwipingTheListSelectsNothing)
{
    harness().runScene(GateSence::createScene(5, true));
    // The finger goes down and comes up over the list, yet the distance between makes it a scroll,
    // so lifting it must not open the entry underneath.
    harness().drag(70, 45, 20, 45, 8);
    harness().frames(2);
    EXPECT_FALSE(store().hasKey("savedItemNo"));
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
}

TEST_F(GateSenceTest, TheWheelMovesTheChooserSidewaysALineANotch)
{
    // The expected distances are built from the scroll view's own constant and follow it if it
    // changes.
    constexpr float kLine = platform::ui::ScrollView::kWheelLine;
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        fresh(window);
        harness().runScene(GateSence::createScene(5, true));
        platform::ui::ListView* list = harness().findNodes<platform::ui::ListView>().front();
        const float start = list->getInnerContainerPosition().x;
        // The inner container moves left as later entries come into view, so moving onwards gives
        // a growing positive number. One notch makes it kLine, two sideways notches add up to 3 *
        // kLine, and one notch back leaves 2 * kLine.
        const auto onwards = [&] { return start - list->getInnerContainerPosition().x; };
        // A plain wheel towards the user, and a touchpad's move to the right, go on to later entries.
        harness().wheel(50, 45, -1);
        EXPECT_FLOAT_EQ(onwards(), kLine);
        harness().wheel(50, 45, 0, 2);
        EXPECT_FLOAT_EQ(onwards(), 3 * kLine);
        harness().wheel(50, 45, 1);
        EXPECT_FLOAT_EQ(onwards(), 2 * kLine);
        EXPECT_FALSE(store().hasKey("savedItemNo")) << "the wheel over an entry opens nothing";
        EXPECT_EQ(harness().lastTransition().kind, "none");

        // Opened centred on the first entry (past the left end), it only ever comes back towards its ends.
        harness().runScene(GateSence::createScene(1, true));
        // The new scene has its own list. The start value was measured on the earlier one, so
        // onwards() has no meaning from here on.
        list = harness().findNodes<platform::ui::ListView>().front();
        const float pastTheEnd = list->getInnerContainerPosition().x;
        // More than one line of overhang is needed, or the notch back below would be cut short at
        // the end of the list and could not measure a full kLine.
        ASSERT_GT(pastTheEnd, kLine);
        harness().wheel(50, 45, 1);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, pastTheEnd);
        harness().wheel(50, 45, -1);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, pastTheEnd - kLine);
    }
}

}  // namespace
}  // namespace shelltest
