/*
 * Plays the game by its physics: falling, pushes, stars, deaths, the camera and the way home. A
 * test furnishes an empty world and then either runs a single tick through update4Physics, when it
 * matters what happens within one step, or lets the harness run for some seconds. Sounds are part
 * of the expected result, so the recorded calls are cleared before an action whose exact sounds
 * are compared. Velocities are in metres per second and node positions in pixels, 25 design units
 * to the metre.
 */
#include <cmath>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "tests/games/starplatform/StarPlatformFixture.h"

namespace starplatformtest {
namespace {

using platform::Vec2;

TEST_P(StarPlatform, TheHeroWeighsOneKilogramAndFallsFromTheFirstStep)
{
    open(kEmptyLevel);
    game().addHero(100.f, 300.f, 84.f, 64.f);
    b2Body* body = hero().body;
    ASSERT_NE(body, nullptr);
    // One kilogram makes an impulse equal to the change of velocity, which the press tests below
    // count on.
    EXPECT_FLOAT_EQ(body->GetMass(), 1.f);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsFixedRotation());
    const float startY = hero().getPositionY();
    EXPECT_FLOAT_EQ(startY, (300.f + 32.f) * sy());
    game().update4Physics(GameSence2::kTickSeconds);
    // Box2D updates the velocity first and moves the body with the new one, so a single tick
    // already shows both the speed and a lower position.
    EXPECT_NEAR(body->GetLinearVelocity().y, -10.f * sy() * GameSence2::kTickSeconds, 1e-4f);
    EXPECT_LT(hero().getPositionY(), startY);
}

TEST_P(StarPlatform, EachPressGivesOneImpulse)
{
    open(kEmptyLevel);
    roadRow(5, 0, 70, 0.f);
    game().addHero(100.f, 25.f, 84.f, 64.f);
    // Lets the hero land, so that the vertical speed starts from rest.
    harness().step(1.0);
    b2Body* body = hero().body;
    ASSERT_NEAR(body->GetLinearVelocity().y, 0.f, 1e-3f);
    struct Press {
        int button;
        float vx;
    };
    // A finger held on a button pushes once.
    harness().touchDownPercent(0, 38.f, 4.f);
    // Ten frames under the finger must still add sx just once.
    harness().frames(10);
    harness().touchUpPercent(0, 38.f, 4.f);
    harness().frames(1);
    EXPECT_NEAR(body->GetLinearVelocity().x, sx(), 1e-3f);
    press(0);
    EXPECT_NEAR(body->GetLinearVelocity().x, 0.f, 1e-3f);
    // Roads have no friction: each sideways push adds sx m/s and keeps it.
    for (const Press p : {Press{1, 1.f}, Press{1, 2.f}, Press{0, 1.f}}) {
        testsupport::recordingAudio().clearCalls();
        press(p.button);
        harness().step(0.2);
        EXPECT_EQ(effects(), std::vector<std::string>{"ef_gamebtn.mp3"});
        EXPECT_NEAR(body->GetLinearVelocity().x, p.vx * sx(), 1e-3f);
    }
    // Up: 7 sy m/s at the press, less only by the gravity of the ticks since.
    press(2);
    const float vy = body->GetLinearVelocity().y;
    EXPECT_LE(vy, 7.f * sy() + 1e-3f);
    // A press runs a frame before the speed can be read, so gravity may have acted for up to two
    // ticks.
    EXPECT_GE(vy, 7.f * sy() - 10.f * sy() * 2 * GameSence2::kTickSeconds - 1e-3f);
    // A jump at 7 sy against a gravity of 10 sy lasts 1.4 s in each window, so the hero is back on
    // the road after 2 s.
    harness().step(2.0);
    // Down pushes by the sideways amount.
    const float before = body->GetLinearVelocity().y;
    // Called directly instead of through the button, because a press runs a frame in which the
    // floor would stop the push. In the 600 x 900 window the change is 1.25 and not 1.125, which
    // tells sx from sy.
    hero().moveToDown();
    EXPECT_NEAR(body->GetLinearVelocity().y, before - sx(), 1e-4f);
}

TEST_P(StarPlatform, APushedHeroSlidesOverRoadSeamsWithoutSlowingDown)
{
    open(kEmptyLevel);
    roadRow(9, 0, 60, 0.f);
    game().addHero(100.f, 25.f, 84.f, 64.f);
    harness().step(1.0);
    const float startX = hero().getPositionX();
    press(1);
    harness().step(3.0);
    EXPECT_NEAR(hero().body->GetLinearVelocity().x, sx(), 1e-3f);
    // At sx m/s the hero covers 75 design units in 3 s. The bound of 72.5 leaves a tenth of a
    // second of slack.
    EXPECT_GT(hero().getPositionX() - startX, 25.f * sx() * 2.9f);
}

TEST_P(StarPlatform, StarsAreEatenOnceAndCountedAfterTheStep)
{
    open(kEmptyLevel);
    game().addHero(100.f, 300.f, 84.f, 64.f);
    // Two stars in the hero's box: both eaten in the first step.
    game().addStar(120.f, 320.f, 36.f, 36.f);
    game().addStar(150.f, 320.f, 36.f, 36.f);
    const std::size_t bodies = static_cast<std::size_t>(game().physicsWorld()->GetBodyCount());
    game().update4Physics(GameSence2::kTickSeconds);
    EXPECT_EQ(count(effects(), "ef_eat.mp3"), 2);
    EXPECT_EQ(game().starCount(), 2);
    // Box2D does not allow a body to be destroyed during a contact callback, so the stars can only
    // go once the step is done, but before update4Physics returns.
    EXPECT_EQ(static_cast<std::size_t>(game().physicsWorld()->GetBodyCount()), bodies - 2);
    auto labels = harness().findNodes<platform::Label>();
    bool shown = false;
    for (platform::Label* label : labels)
        shown = shown || label->getString() == "2";
    EXPECT_TRUE(shown);
    // More steps at the same place must not count a star again.
    harness().step(0.5);
    EXPECT_EQ(count(effects(), "ef_eat.mp3"), 2);
    EXPECT_EQ(game().starCount(), 2);
}

TEST_P(StarPlatform, HazardsAndEnemiesKillTheHero)
{
    struct Case {
        const char* what;
        bool hazard;
        int enemyTile;
        bool star;
    };
    // An enemy tile of 0 means no enemy. The fourth case makes the hero touch an enemy and a star
    // together: the star still counts although the hero dies.
    for (const Case c : {Case{"hazard road", true, 0, false}, Case{"enemy kind 1", false, 6, false},
                         Case{"enemy kind 2", false, 12, false}, Case{"enemy and star in one step", false, 7, true},
                         Case{"ordinary road", false, 0, false}}) {
        SCOPED_TRACE(c.what);
        open(kEmptyLevel);
        roadRow(c.hazard ? 3 : 8, 0, 20, 0.f);
        if (c.enemyTile)
            game().addEnemy(c.enemyTile, 100.f, 25.f);
        if (c.star)
            game().addStar(110.f, 30.f, 36.f, 36.f);
        game().addHero(100.f, 25.f, 84.f, 64.f);
        harness().step(1.0);
        const bool dies = c.hazard || c.enemyTile != 0;
        EXPECT_EQ(hero().gameState, dies ? Game2Hero::kLost : Game2Hero::kPlaying);
        EXPECT_EQ(hero().isVisible(), !dies);
        // The hero may go on touching what killed it for the rest of the second, yet the sound is
        // played once.
        EXPECT_EQ(count(effects(), "ef_die.mp3"), dies ? 1 : 0);
        EXPECT_EQ(game().starCount(), c.star ? 1 : 0);
        if (dies) {
            // Dead: the buttons are silent and push nothing.
            testsupport::recordingAudio().clearCalls();
            // Taken after the death, so the comparison below shows only what the press did.
            const b2Vec2 v = hero().body->GetLinearVelocity();
            press(1);
            EXPECT_TRUE(effects().empty());
            EXPECT_NEAR(hero().body->GetLinearVelocity().x, v.x, 1e-4f);
        }
    }
}

TEST_P(StarPlatform, TheCameraStopsAtTheWorldsEdgesAndTheFixedNodesStay)
{
    open(kEmptyLevel);
    platform::Sprite* button = game().directionButton(1);
    const Vec2 onScreen = button->getPosition();
    const float w = GetParam().width, h = GetParam().height;
    struct Case {
        Vec2 hero;
        Vec2 offset;
    };
    // The offset puts the hero in the middle of the window, limited to the range from window size
    // minus world size up to 0. At 480 x 800 a hero at x = 100 would give 140 and gets 0, one at
    // 1000 gives -760, and one at 1900 would give -1660 and gets -1520.
    const std::vector<Case> cases = {
        {Vec2(100.f, 100.f), Vec2(0.f, 0.f)},
        {Vec2(1000.f * sx(), 1000.f * sy()), Vec2(w / 2 - 1000.f * sx(), h / 2 - 1000.f * sy())},
        {Vec2(1900.f * sx(), 1900.f * sy()), Vec2(w - 2000.f * sx(), h - 2000.f * sy())},
    };
    for (const Case& c : cases) {
        game().setSceneScrollPosition(c.hero);
        EXPECT_NEAR(game().scrollOffset().x, c.offset.x, 1e-3f);
        EXPECT_NEAR(game().scrollOffset().y, c.offset.y, 1e-3f);
        EXPECT_NEAR(game().getPositionX(), c.offset.x, 1e-3f);
        // The button is a child of the scrolled scene and has to move against the offset to stay
        // in place on the screen.
        EXPECT_NEAR(button->getPositionX() + c.offset.x, onScreen.x, 1e-3f);
        EXPECT_NEAR(button->getPositionY() + c.offset.y, onScreen.y, 1e-3f);
    }
    if (w == 480.f && h == 800.f) {
        EXPECT_NEAR(game().scrollOffset().x, -1520.f, 1e-3f);
        EXPECT_NEAR(game().scrollOffset().y, -1200.f, 1e-3f);
    }
    // A press still reaches the button where it is seen.
    game().addHero(1800.f, 1800.f, 84.f, 64.f);
    testsupport::recordingAudio().clearCalls();
    press(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_gamebtn.mp3"});
}

TEST_P(StarPlatform, TheWayHomeFliesShrinksPuffsAndWinsAfterAboutOnePointSixSeconds)
{
    open(kEmptyLevel);
    roadRow(5, 0, 20, 0.f);
    game().addHome(150.f, 25.f);
    game().addHero(140.f, 25.f, 84.f, 64.f);
    game().update4Physics(GameSence2::kTickSeconds);
    ASSERT_TRUE(game().homeReached);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_win.mp3"});
    // The hero's body starts 11.2 design units above the road (25 + 32 - 20.8 = 36.2 against 25),
    // so its height would change if the world ran on.
    const b2Vec2 bodyAt = hero().body->GetPosition();
    testsupport::recordingAudio().clearCalls();
    press(1);
    EXPECT_TRUE(effects().empty());
    harness().step(1.0);
    EXPECT_NEAR(hero().getPositionX(), game().homeSprite()->getPositionX(), 1.f);
    EXPECT_NEAR(hero().getScaleX(), 0.1f, 1e-3f);
    EXPECT_EQ(hero().gameState, Game2Hero::kPlaying);
    // Brackets the moment of the win: not yet after about 1.45 s, but reached after about 1.7 s.
    harness().step(0.45);
    EXPECT_EQ(hero().gameState, Game2Hero::kPlaying);
    harness().step(0.25);
    EXPECT_EQ(hero().gameState, Game2Hero::kWon);
    EXPECT_FALSE(hero().isVisible());
    // The world stood still meanwhile.
    EXPECT_FLOAT_EQ(hero().body->GetPosition().y, bodyAt.y);
}

TEST_P(StarPlatform, AHeroKilledInTheStepItReachesTheHomeDoesNotWin)
{
    open(kEmptyLevel);
    roadRow(2, 0, 20, 0.f);
    game().addHome(150.f, 25.f);
    // At this height the body's lower edge is at 14 + 32 - 20.8 = 25.2, just above the spikes' top
    // at 25. The gap is smaller than the skins of the two shapes, so the spikes and the home are
    // both touched in the first tick.
    game().addHero(140.f, 14.f, 84.f, 64.f);
    game().update4Physics(GameSence2::kTickSeconds);
    EXPECT_EQ(hero().gameState, Game2Hero::kLost);
    EXPECT_FALSE(game().homeReached);
    // The home must not be reached later either, while the dead hero still lies on it.
    harness().step(1.0);
    EXPECT_FALSE(game().homeReached);
    EXPECT_TRUE(game().isOver());
    EXPECT_FALSE(game().isWon());
}

// Applies to all tests of the suite StarPlatform linked into the program, also those in other
// files, so a second list of the same windows would run them twice. At 480 x 800 both factors are
// 1, and only 600 x 900, with 1.25 and 1.125, shows a mixed-up sx and sy.
INSTANTIATE_TEST_SUITE_P(Windows, StarPlatform,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace starplatformtest
