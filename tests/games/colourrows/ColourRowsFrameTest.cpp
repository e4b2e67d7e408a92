/*
 * Plays whole levels through the fixture and checks how play begins and ends: running out the
 * clock wins and stores the level, a row left alone loses, and level one stays still until its tip
 * is tapped away. Each test opens a fresh game, steps time, then reads the state, sounds and
 * stored progress.
 */
#include "games/GameGateSences.h"
#include "platform/scene/Label.h"
#include "platform/services/KeyValueStore.h"
#include "tests/games/colourrows/ColourRowsFixture.h"

namespace colourrowstest {
namespace {

TEST_P(ColourRows, SurvivingTheClockStopsTheRowsAndWinsTheLevel)
{
    open(2);
    // Rows on level 2 reach the line in about 40 s: clear them as they come.
    while (game().timeLeft() > 1) {
        clearLowestRow();
        harness().step(1.0);
        // The loop's only other exit is the clock, so this ends the test as soon as play stops
        // early.
        ASSERT_EQ(game().playStateNow(), PlayState::kPlaying) << game().timeLeft();
    }
    // Blocks must remain, or the later check that they hold still would compare nothing.
    ASSERT_FALSE(game().blockList().empty());
    harness().step(1.0);
    ASSERT_EQ(game().timeLeft(), 0);
    EXPECT_EQ(game().playStateNow(), PlayState::kWon);
    std::vector<float> heights;
    for (const platform::Sprite* block : game().blockList())
        heights.push_back(block->getPositionY());
    harness().step(1.0);
    for (std::size_t i = 0; i < heights.size(); ++i)
        EXPECT_FLOAT_EQ(game().blockList()[i]->getPositionY(), heights[i]);
    EXPECT_TRUE(game().isOver());
    EXPECT_TRUE(game().isWon());
    ASSERT_NE(game().nextButton(), nullptr);
    EXPECT_EQ(testsupport::store().getIntegerForKey("finishGateId_game22", 0), 2);
}

TEST_P(ColourRows, LevelOneWaitsForItsTipWhileTheBackKeyStillLeaves)
{
    open(1);
    ASSERT_NE(game().tip(), nullptr);
    harness().step(3.0);
    EXPECT_TRUE(game().blockList().empty());
    EXPECT_EQ(game().timeLeft(), 120);
    // Neither the back control nor the play's buttons answer yet.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{90.f, 87.f}, {12.5f, 13.f}, {37.5f, 5.f}}) {
        harness().tap(x, y);
        EXPECT_TRUE(effects().empty()) << x << "," << y;
        EXPECT_EQ(harness().lastTransition().kind, "none");
    }
    // The last tap hit ball 2, which in live play turns this button from colour 2 to 3.
    EXPECT_EQ(game().fireButton(2)->getTag(), 2);
    harness().back();
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_btn.mp3"});
    EXPECT_NE(harness().lastTransition().kind, "none");

    open(1);
    harness().tap(50.f, 50.f);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_gamebtn.mp3"});
    EXPECT_EQ(game().tip(), nullptr);
    EXPECT_TRUE(game().isRunning());
    // Level 1 falls 7 + 3 * 1 = 10 units a second on a window 800 high.
    EXPECT_FLOAT_EQ(game().fallingSpeed(), 10.f * sy());
    harness().step(2.0);
    EXPECT_FALSE(game().blockList().empty());
    EXPECT_LT(game().timeLeft(), 120);
}

TEST_P(ColourRows, ALostLevelShowsTheFailPanelAndStoresNothing)
{
    open(9);
    // Nothing is fired, so the first row falls to the line; 20 s caps the wait.
    for (double t = 0; t < 20 && game().playStateNow() == PlayState::kPlaying; t += 0.5)
        harness().step(0.5);
    ASSERT_EQ(game().playStateNow(), PlayState::kLost);
    harness().step(1.0);
    EXPECT_TRUE(game().isOver());
    EXPECT_FALSE(game().isWon());
    EXPECT_EQ(game().nextButton(), nullptr);
    EXPECT_EQ(testsupport::store().getIntegerForKey("finishGateId_game22", 0), 0);
    // With the panel up the play's buttons are dead.
    testsupport::recordingAudio().clearCalls();
    tapBall(1);
    EXPECT_TRUE(effects().empty());
}

}  // namespace
}  // namespace colourrowstest
