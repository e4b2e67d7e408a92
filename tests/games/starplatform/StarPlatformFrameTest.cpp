/*
 * Follows a game past its end: the way home or the hero's death, the stored star record and the
 * panel that closes the game. A win is played on the real level 1, while losses are staged on a
 * spiked floor in an empty world. The empty world runs under id 1 as well, so both tests look at
 * the same record key.
 */
#include "platform/scene/Sprite.h"
#include "platform/services/KeyValueStore.h"
#include "tests/games/starplatform/StarPlatformFixture.h"

namespace starplatformtest {
namespace {

TEST_P(StarPlatform, TheClockPausesOnTheWayHomeAndTheStarRecordOnlyRises)
{
    struct Case {
        int storedRecord;
        int expectedRecord;
    };
    // Level 1 yields three stars: they replace a record of 0 or 2, and a record of 5 stays.
    for (const Case c : {Case{0, 3}, Case{2, 3}, Case{5, 5}}) {
        SCOPED_TRACE(c.storedRecord);
        open(1);
        // Has to be in the store before the win, which compares the stars with it.
        testsupport::store().setIntegerForKey("game2_gate_star_1", c.storedRecord);
        playLevelOneHome();
        ASSERT_TRUE(game().homeReached);
        const int secondsAtHome = game().timeLeft();
        // After 1.2 s the hero is still on its way home, so the clock must stand although the game
        // is not over yet.
        harness().step(1.2);
        EXPECT_EQ(game().timeLeft(), secondsAtHome);
        EXPECT_FALSE(game().isOver());
        harness().step(1.5);
        ASSERT_TRUE(game().isOver());
        EXPECT_TRUE(game().isWon());
        EXPECT_EQ(game().timeLeft(), secondsAtHome);
        EXPECT_EQ(testsupport::store().getIntegerForKey("game2_gate_star_1", 0), c.expectedRecord);
        EXPECT_EQ(testsupport::store().getIntegerForKey("finishGateId_game2", 0), 1);
        // The panel shows at its window place in the scrolled view.
        platform::Sprite* retry = game().retryButton();
        ASSERT_NE(retry, nullptr);
        // The button is a child of the scrolled scene, so its own position plus the scroll offset
        // is its place in the window: (240, 304) at 480 x 800.
        EXPECT_NEAR(retry->getPositionX() + game().scrollOffset().x, GetParam().width * 0.5f, 0.01f);
        EXPECT_NEAR(retry->getPositionY() + game().scrollOffset().y, GetParam().height * 0.38f, 0.01f);
    }
}

TEST_P(StarPlatform, ALossKeepsTheRecordAndTheDeadHerosButtonsAreSilentWhileBackWorks)
{
    open(kEmptyLevel);
    testsupport::store().setIntegerForKey("game2_gate_star_1", 1);
    roadRow(1, 0, 20, 0.f);
    // Two stars would beat the stored record of 1, so the record can only stay because the game
    // was lost.
    game().addStar(100.f, 30.f, 36.f, 36.f);
    game().addStar(140.f, 30.f, 36.f, 36.f);
    game().addHero(100.f, 25.f, 84.f, 64.f);
    harness().step(0.5);
    ASSERT_EQ(hero().gameState, Game2Hero::kLost);
    EXPECT_EQ(game().starCount(), 2);
    testsupport::recordingAudio().clearCalls();
    for (int button = 0; button < 4; ++button)
        press(button);
    EXPECT_TRUE(effects().empty());
    harness().step(1.0);
    EXPECT_TRUE(game().isOver());
    EXPECT_FALSE(game().isWon());
    EXPECT_EQ(testsupport::store().getIntegerForKey("game2_gate_star_1", 0), 1);
    EXPECT_EQ(testsupport::store().getIntegerForKey("finishGateId_game2", 0), 0);

    // Starts again, so that back is tried half a second in, before the extra second after which
    // the first game was found over.
    open(kEmptyLevel);
    roadRow(1, 0, 20, 0.f);
    game().addHero(100.f, 25.f, 84.f, 64.f);
    harness().step(0.5);
    ASSERT_EQ(hero().gameState, Game2Hero::kLost);
    testsupport::recordingAudio().clearCalls();
    harness().tap(90.f, 77.f);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_btn.mp3"});
    EXPECT_EQ(harness().lastTransition().kind, "fadeDown");
}

}  // namespace
}  // namespace starplatformtest
