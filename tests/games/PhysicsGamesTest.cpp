// The shape-packing, shape-stacking and maze-escape games inside the frame:
// their choosers open them, a level outside the game opens nothing, real
// touches play them, and the stacking clock stands still during the
// countdown.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/mazeescape/Game11Enemy.h"
#include "games/mazeescape/Game11Hero.h"
#include "games/mazeescape/GameSence11.h"
#include "games/stacking/GameSence13.h"
#include "games/packing/GameSence24.h"
#include "platform/scene/Sprite.h"
#include "tests/support/GamesFixture.h"

namespace {

using platform::Vec2;

class PhysicsGamesTest : public testsupport::GamesFixture, public ::testing::WithParamInterface<platform::Size> {
protected:
    void SetUp() override { fresh(GetParam()); }
    float sx() const { return GetParam().width / 480.f; }
    float sy() const { return GetParam().height / 800.f; }
    // The level of the running game scene T, or 0 when none runs.
    template <class T>
    int openedLevel() const
    {
        const T* scene = layer<T>();
        return scene ? scene->levelId() : 0;
    }
    // A finger from `from` to `to` in window pixels, lifted after a rest.
    void drag(Vec2 from, Vec2 to)
    {
        app().touchDown(0, from.x, from.y);
        app().frames(1);
        for (int k = 1; k <= 12; ++k) {
            const Vec2 at = from + (to - from) * (float(k) / 12.f);
            app().touchMove(0, at.x, at.y);
            app().step(0.05);
        }
        app().step(0.8);
        app().touchUp(0, to.x, to.y);
        app().step(1.2);
    }
};

TEST_P(PhysicsGamesTest, ChoosersOpenTheirGamesAndLevelsOutsideAGameOpenNothing)
{
    struct Case {
        int game;
        float iconX, iconY;  // level 1's icon, percent
        int beyondLast;
        std::function<int()> openedLevel;
    };
    const Case cases[] = {
        {24, 25, 70, 28, [this] { return openedLevel<GameSence24>(); }},
        {13, 25, 75, 25, [this] { return openedLevel<GameSence13>(); }},
        {11, 80, 12, 9, [this] { return openedLevel<GameSence11>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ASSERT_TRUE(chooser(c.game));
        app().tap(c.iconX, c.iconY);
        settle();
        EXPECT_EQ(c.openedLevel(), 1);
        EXPECT_FALSE(level(c.game, c.beyondLast));
    }
}

TEST_P(PhysicsGamesTest, ShapePackingLevelOnePlayedByTouchWins)
{
    ASSERT_TRUE(level(24, 1));
    GameSence24* game = layer<GameSence24>();
    app().step(0.7);
    for (float column : {80.f, 160.f}) {
        const Vec2 spawn = game->board()->spawnPoint();
        drag(spawn, Vec2(column * sx(), 32.f * sy()));
    }
    app().step(5.0);
    EXPECT_TRUE(game->isOver());
    EXPECT_TRUE(game->isWon());
    EXPECT_NE(game->retryButton(), nullptr);
    EXPECT_EQ(finished(24), 1);
}

TEST_P(PhysicsGamesTest, ShapeStackingClockStandsStillDuringTheCountdownAndTheStackWins)
{
    ASSERT_TRUE(level(13, 1));
    GameSence13* game = layer<GameSence13>();
    const float fingerY[4] = {225.5f, 315.5f, 383.f, 428.f};
    for (float y : fingerY) {
        app().step(0.5);
        drag(game->board()->spawnPoint(), Vec2(240.f * sx(), y * sy()));
    }
    const int left = game->timeLeft();
    app().step(3.0);
    EXPECT_EQ(game->timeLeft(), left);
    EXPECT_FALSE(game->isOver());
    app().step(3.0);
    EXPECT_TRUE(game->isWon());
    EXPECT_EQ(finished(13), 1);
}

TEST_P(PhysicsGamesTest, MazeEscapeHeroStoppedByAnEnemyShowsTheFailPanelInView)
{
    ASSERT_TRUE(level(11, 1));
    GameSence11* game = layer<GameSence11>();
    Game11Board* board = game->board();
    // Carried onto the first enemy, the hero dies; the panel comes at the next tick.
    board->hero()->body->SetTransform(board->enemies().front()->body->GetPosition(), 0.f);
    app().step(1.2);
    EXPECT_EQ(board->hero()->gameState, Game11Hero::kLost);
    ASSERT_TRUE(game->isOver());
    ASSERT_NE(game->retryButton(), nullptr);
    // The panel is placed in the scrolled view: on screen at its window place.
    const Vec2 onScreen = game->convertToWorldSpace(game->retryButton()->getPosition());
    EXPECT_NEAR(onScreen.y, 0.38f * GetParam().height, 1.f);
    EXPECT_LT(board->viewOffset(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Windows, PhysicsGamesTest,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)));

}  // namespace
