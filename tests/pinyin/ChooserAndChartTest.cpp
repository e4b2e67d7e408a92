/*
 * Drives the pinyin chooser and the charts it opens through a test harness, with touches, taps and
 * the back key. The scenes pass their choice on through static fields such as typeId and
 * curentPageNo, so the tests check those along with the transition kind, the click count and the
 * recorded audio calls. The transition and the static fields are read right after the input; where
 * a test looks for the new scene's layer, it first calls settle.
 */
#include <string>
#include <vector>

#include "pinyin/Game404GateSence.h"
#include "pinyin/GameSence404.h"
#include "pinyin/GameSence404Table.h"
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "shell/GameUtil.h"
#include "shell/GateSence.h"
#include "tests/pinyin/PinyinFixture.h"
#include "tests/support/TestServices.h"

namespace {

using PinyinChooserTest = PinyinFixture;
using PinyinChartTest = PinyinFixture;

TEST_F(PinyinChooserTest, ShowsThreeBreathingIconsInGroupOrderAndNoArrows)
{
    show(Game404GateSence::createScene(1));
    auto* chooser = layer<Game404GateSence>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->getIcons().size(), 3u);
    // Fractions of a window 800 high: 424, 304 and 184 for tags 1, 2 and 3.
    const float expectedY[] = {0.53f * 800, 0.38f * 800, 0.23f * 800};
    for (int n = 0; n < 3; ++n) {
        platform::Sprite* icon = chooser->getIcons()[n];
        EXPECT_EQ(icon->getTag(), n + 1);
        EXPECT_NEAR(icon->getPositionY(), expectedY[n], 0.5f);
        // The one running action is the breathing.
        EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
        ASSERT_NE(icon->getTexture(), nullptr);
        EXPECT_FALSE(icon->getTexture()->isNearestFilter());
    }
    EXPECT_EQ(chooser->getPrevArrow(), nullptr);
    EXPECT_EQ(chooser->getNextArrow(), nullptr);
}

TEST_F(PinyinChooserTest, ActsWhereTheTouchEnds)
{
    show(Game404GateSence::createScene(1));
    auto* chooser = layer<Game404GateSence>();
    // The points are worked out up front, so that the same places serve both gestures.
    const platform::Vec2 icon1 = centreOf(chooser->getIcons()[0]);
    const platform::Vec2 icon2 = centreOf(chooser->getIcons()[1]);
    const platform::Vec2 empty = app().percentToWindow(90, 90);

    // Began on an icon, ended where nothing is: nothing happens.
    app().touchDown(0, icon1.x, icon1.y);
    app().frames(1);
    app().touchUp(0, empty.x, empty.y);
    app().frames(2);
    // The same layer pointer shows that no other scene has taken the chooser's place.
    EXPECT_EQ(layer<Game404GateSence>(), chooser);
    EXPECT_EQ(clicks(), 0u);

    // Began elsewhere, ended on the second icon: the initials' chart.
    app().touchDown(0, empty.x, empty.y);
    app().frames(1);
    app().touchUp(0, icon2.x, icon2.y);
    app().frames(2);
    EXPECT_EQ(lastTransitionKind(), "splitCols");
    // The second icon has tag 2, and the chart's group is 2 as well.
    EXPECT_EQ(GameSence404Table::typeId, 2);
    EXPECT_EQ(clicks(), 1u);
    settle();
    ASSERT_NE(layer<GameSence404Table>(), nullptr);
    // Group 2 has 23 syllables, the same number as its cells in the grid test below.
    EXPECT_EQ(layer<GameSence404Table>()->getSyllableCount(), 23);
}

TEST_F(PinyinChooserTest, MusicPlaysOnlyWithTheSoundSwitchOn)
{
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        GameUtil::isSoundOpen = soundOn;
        platform::RecordingAudioEngine& audio = testsupport::recordingAudio();
        // Other music is started first and the log then cleared, so that the calls below come from
        // the chooser alone and there is something for it to stop.
        audio.playBackgroundMusic("bgmusic_gate.mp3", true);
        audio.clearCalls();
        show(Game404GateSence::createScene(1));
        std::vector<std::string> calls;
        // Kind and path are joined by a space, so a call with an empty path, like the stop, ends
        // in one.
        for (const platform::AudioCall& call : audio.calls())
            calls.push_back(call.kind + " " + call.path);
        if (soundOn) {
            EXPECT_EQ(calls, (std::vector<std::string>{"stopBackgroundMusic ",
                                                       "playBackgroundMusic bgmusic_game404_gate.mp3"}));
            EXPECT_TRUE(audio.calls().back().loop);
        } else {
            // With the switch off not even a stop is recorded, so the chooser leaves the music
            // that was already playing alone.
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(PinyinChooserTest, BackControlAndBackKeyReturnToTheStoredModuleEntry)
{
    // The stored number is what the module chooser should come back to; 9 is the entry that opens
    // the pinyin chooser.
    testsupport::store().setIntegerForKey("savedItemNo", 9);
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        // Going back leaves the chooser, so each round builds a new one.
        show(Game404GateSence::createScene(1));
        if (byKey)
            app().back();
        else
            tapNode(layer<Game404GateSence>()->getBackControl());
        EXPECT_EQ(lastTransitionKind(), "flipX");
        settle();
        ASSERT_NE(layer<GateSence>(), nullptr);
        EXPECT_EQ(GateSence::itemNo, 9);
        EXPECT_TRUE(GateSence::changeBgMusic);
    }
}

TEST_F(PinyinChooserTest, ModuleChooserEntryNineOpensTheChooserThroughAFade)
{
    show(GateSence::createScene(9, false));
    app().frames(2);
    ASSERT_NE(GateSence::moduleScene(9), nullptr);
    // The page number is already 1 here, before the tap opens the chooser.
    EXPECT_EQ(Game404GateSence::curentPageNo, 1);
    // A tap on the centred entry opens it.
    app().tap(50, 45);
    EXPECT_EQ(lastTransitionKind(), "fade");
    settle();
    EXPECT_NE(layer<Game404GateSence>(), nullptr);
    // Opening the entry stores its number, under the key that the back test above fills by hand.
    // The default of 0 would show that nothing had been written.
    EXPECT_EQ(testsupport::store().getIntegerForKey("savedItemNo", 0), 9);
}

TEST_F(PinyinChartTest, CellsSitOnTheGridAtBothWindowShapes)
{
    struct Case {
        int group;
        int cells;
        // The last cell's place in %.
        float lastX, lastY;
    };
    // Groups 4 and 0 have no cells, but must still produce a chart layer. For group 1 the last
    // cell is number 24, at 83% and 9%, which is 398.4 by 72 in the 480 by 800 window.
    const Case cases[] = {{1, 24, 83, 9}, {2, 23, 62, 9}, {3, 16, 41, 29}, {4, 0, 0, 0}, {0, 0, 0, 0}};
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        // The old harness is destroyed before the new one is built. Assignment alone would
        // construct the second while the first was still alive.
        harness.reset();
        harness = std::make_unique<testsupport::Harness>(window);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << " group " << c.group);
            show(GameSence404Table::createScene(c.group));
            auto* chart = layer<GameSence404Table>();
            ASSERT_NE(chart, nullptr);
            ASSERT_EQ(chart->getCells().size(), std::size_t(c.cells));
            if (c.cells == 0)
                continue;
            const platform::Sprite* last = chart->getCells().back();
            EXPECT_EQ(last->getTag(), c.cells);
            EXPECT_NEAR(last->getPositionX(), window.width * c.lastX / 100, 0.5f);
            EXPECT_NEAR(last->getPositionY(), window.height * c.lastY / 100, 0.5f);
            // The two axes scale separately, so cells stretch with the window: at 600 by 900 the
            // scales are 0.4 across and 0.36 down.
            EXPECT_NEAR(last->getScaleX(), 0.32f * window.width / 480, 1e-4f);
            EXPECT_NEAR(last->getScaleY(), 0.32f * window.height / 800, 1e-4f);
            // Picture and background share the cell's place.
            for (const platform::Sprite* cell : chart->getCells()) {
                // cellPercent takes the cell's tag, which reaches the cell count at the last cell,
                // not an index from zero.
                const platform::Vec2 at = GameSence404Table::cellPercent(cell->getTag());
                EXPECT_NEAR(cell->getPositionX(), window.width * at.x / 100, 0.5f);
            }
        }
    }
}

TEST_F(PinyinChartTest, OnlyTheCellPictureOpensTheSoundCard)
{
    show(GameSence404Table::createScene(2));
    auto* chart = layer<GameSence404Table>();
    // Index 4 is the fifth cell, hence the id of 5 expected below.
    const platform::Sprite* cell = chart->getCells()[4];
    const platform::Rect picture = cell->getBoundingBox();
    // The background reaches beyond the picture; its margin does nothing.
    tapAt(platform::Vec2(picture.getMaxX() + 2, picture.getMidY()));
    EXPECT_EQ(layer<GameSence404Table>(), chart);
    EXPECT_EQ(clicks(), 0u);

    // Cleared first, so that the last check proves the tap turned it on.
    GameSence404::isAutoPlay = false;
    tapNode(cell);
    EXPECT_EQ(lastTransitionKind(), "splitCols");
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(GameSence404::typeId, 2);
    EXPECT_EQ(GameSence404::id, 5);
    EXPECT_TRUE(GameSence404::isAutoPlay);
}

TEST_F(PinyinChartTest, EntryStopsTheChoosersMusicAndBackGoesToTheChooser)
{
    show(Game404GateSence::createScene(1));
    EXPECT_TRUE(testsupport::recordingAudio().isBackgroundMusicPlaying());
    show(GameSence404Table::createScene(1));
    // The chooser's music was playing just before, so the chart's entry is what stopped it.
    EXPECT_FALSE(testsupport::recordingAudio().isBackgroundMusicPlaying());
    for (const bool byKey : {false, true}) {
        show(GameSence404Table::createScene(3));
        // A value other than 1, so that the check below shows that going back set the page.
        Game404GateSence::curentPageNo = 7;
        if (byKey)
            app().back();
        else
            tapNode(layer<GameSence404Table>()->getBackControl());
        EXPECT_EQ(lastTransitionKind(), "fadeDown");
        EXPECT_EQ(Game404GateSence::curentPageNo, 1);
    }
}

}  // namespace
