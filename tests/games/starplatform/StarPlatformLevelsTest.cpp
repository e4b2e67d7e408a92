/*
 * Checks the levels in two ways. The first tests work on the grids that readLevel delivers and ask
 * homeReachable whether the hero can get home, and the solver itself is tried on small rooms with
 * a known answer. The later ones open the levels in the real scene, compare its bodies with the
 * same grids and play level 1 to its end. Grid rows count from the top, so row 0 is the ceiling
 * and the last row the bottom.
 */
#include "games/starplatform/Game2Hero.h"
#include "tests/games/starplatform/LevelSolver.h"
#include "tests/games/starplatform/StarPlatformFixture.h"

namespace starplatformtest {
namespace {

constexpr int kLevels = 15;

// Tile 0 means an empty cell in each layer.
int cellsWith(const std::vector<std::vector<int>>& layer)
{
    int n = 0;
    for (const auto& row : layer)
        for (int tile : row)
            n += tile != 0 ? 1 : 0;
    return n;
}

TEST(StarPlatformLevels, EveryLevelIsClosedFitsTheWorldAndItsHomeIsReachable)
{
    testsupport::Harness harness;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        LevelGrid grid;
        std::string problem;
        // Stops the whole test when a level cannot be read, because the checks below index into
        // its rows and columns.
        ASSERT_TRUE(readLevel(level, grid, problem)) << problem;
        // A cell is 25 design units and the world is 2000, so a level has at most 80 columns and
        // 80 rows.
        EXPECT_LE(grid.columns * 25, 2000);
        EXPECT_LE(grid.rows * 25, 2000);
        EXPECT_EQ(cellsWith(grid.heros), 1);
        EXPECT_EQ(cellsWith(grid.exits), 1);
        EXPECT_GE(cellsWith(grid.stars), 3);
        for (const auto& row : grid.enemys)
            for (int tile : row)
                EXPECT_TRUE(tile == 0 || tile == 6 || tile == 7 || tile == 11 || tile == 12) << tile;
        // Spikes along the whole bottom, roads along the top and both sides.
        for (int c = 0; c < grid.columns; ++c) {
            const int bottom = grid.roads[grid.rows - 1][c];
            EXPECT_TRUE(bottom >= 1 && bottom <= 4) << "column " << c;
            EXPECT_NE(grid.roads[0][c], 0) << "column " << c;
        }
        for (int r = 0; r < grid.rows; ++r) {
            EXPECT_NE(grid.roads[r][0], 0) << "row " << r;
            EXPECT_NE(grid.roads[r][grid.columns - 1], 0) << "row " << r;
        }
        EXPECT_TRUE(homeReachable(grid, problem)) << problem;
    }
    // A level without a map opens nothing.
    EXPECT_EQ(GameSence2::createScene(kLevels + 1), nullptr);
}

// A 20 x 12 room with the hero at the left and the home at the right, on a
// grass floor over spikes, furnished by each case.
LevelGrid room()
{
    LevelGrid grid;
    grid.columns = 20;
    grid.rows = 12;
    const std::vector<std::vector<int>> empty(12, std::vector<int>(20, 0));
    grid.roads = grid.heros = grid.stars = grid.enemys = grid.exits = empty;
    for (int c = 0; c < 20; ++c) {
        grid.roads[0][c] = 8;
        grid.roads[10][c] = 5;
        grid.roads[11][c] = 1;
    }
    // Runs after the floor loop on purpose: the side walls also replace the grass and spikes in
    // both bottom corners.
    for (int r = 0; r < 12; ++r)
        grid.roads[r][0] = grid.roads[r][19] = 8;
    // The hero in column 2 and the home in column 15 stand on the same floor, so an obstacle in
    // column 9 separates them.
    grid.heros[9][2] = 13;
    grid.exits[9][15] = 15;
    return grid;
}

TEST(StarPlatformLevels, TheSolverRefusesBlockedLevels)
{
    struct Case {
        const char* what;
        void (*furnish)(LevelGrid&);
        bool reachable;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const std::vector<Case> cases = {
        {"open room", [](LevelGrid&) {}, true},
        {"a wall up to the ceiling",
         [](LevelGrid& g) {
             for (int r = 1; r < 10; ++r)
                 g.roads[r][9] = 8;
         },
         false},
        {"a wall with a gap of one row",
         [](LevelGrid& g) {
             // Only row 1 stays open. That is 25 design units, while the hero's body is 41.6 tall
             // (64 * 0.65).
             for (int r = 2; r < 10; ++r)
                 g.roads[r][9] = 8;
         },
         false},
        {"a wall with a gap of four rows",
         [](LevelGrid& g) {
             // Rows 1 to 4 stay open, 100 design units, which is enough to fly over the wall.
             for (int r = 5; r < 10; ++r)
                 g.roads[r][9] = 8;
         },
         true},
        {"a hazard column with room above",
         [](LevelGrid& g) {
             for (int r = 5; r < 10; ++r)
                 g.roads[r][9] = 2;
         },
         true},
        {"a hazard column up to the ceiling",
         [](LevelGrid& g) {
             for (int r = 1; r < 10; ++r)
                 g.roads[r][9] = 2;
         },
         false},
        {"enemies stacked to the ceiling",
         [](LevelGrid& g) {
             // Enemies in rows 3, 6 and 9 leave two free rows above and between them, and the
             // solver must not take the hero through such a gap.
             for (int r = 3; r < 10; r += 3)
                 g.enemys[r][9] = 6;
         },
         false},
        {"the hero in a closed box",
         [](LevelGrid& g) {
             for (int r = 5; r < 10; ++r)
                 g.roads[r][6] = 8;
             // Closes rows 6 to 9 of columns 1 to 5 around the hero, together with the wall in
             // column 6, the room's left wall and its floor.
             for (int c = 1; c < 7; ++c)
                 g.roads[5][c] = 8;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case furnishes a new room, so obstacles do not add up.
        LevelGrid grid = room();
        c.furnish(grid);
        std::string problem;
        EXPECT_EQ(homeReachable(grid, problem), c.reachable) << problem;
    }
}

using StarPlatformLevel = StarPlatform;

TEST_P(StarPlatformLevel, EveryLevelBuildsItsHeroHomeAndStars)
{
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        open(level);
        // hero() dereferences this pointer further down, so a missing hero has to end the test
        // here.
        ASSERT_NE(game().heroObject(), nullptr);
        ASSERT_NE(game().homeSprite(), nullptr);
        LevelGrid grid;
        std::string problem;
        ASSERT_TRUE(readLevel(level, grid, problem));
        int starBodies = 0;
        for (b2Body* body = game().physicsWorld()->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                starBodies += f->IsSensor() ? 1 : 0;
        EXPECT_EQ(starBodies, cellsWith(grid.stars));
        // The hero lands on its floor and stands there alive.
        harness().step(2.0);
        EXPECT_EQ(hero().gameState, Game2Hero::kPlaying);
        EXPECT_NEAR(hero().body->GetLinearVelocity().y, 0.f, 1e-3f);
    }
}

TEST_P(StarPlatformLevel, LevelOneIsWonByThreeRightPressesEatingItsThreeStars)
{
    open(1);
    playLevelOneHome();
    // playLevelOneHome gives up after 30 seconds without reporting it, so its success must be
    // checked.
    ASSERT_TRUE(game().homeReached);
    EXPECT_EQ(game().starCount(), 3);
    // The way home takes about 1.6 s before the state changes to won.
    harness().step(1.7);
    EXPECT_EQ(hero().gameState, Game2Hero::kWon);
}

INSTANTIATE_TEST_SUITE_P(Windows, StarPlatformLevel,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)),
                         [](const auto& info) {
                             // Test names may not contain a dot, and std::to_string of a float
                             // would give 480.000000. The cast makes the name 480x800.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace starplatformtest
