/*
 * Loads small mazes, drawn as character grids and written out as map files, into a Game11Board and
 * lets its physics run to check walking, winning, losing, enemy turns and scrolling. writeMap
 * turns a grid and a list of enemies into a file; open() places the board, loads that file, marks
 * the board running and schedules its ticks, after which a test sends touches and steps the
 * harness. The board tests run at two window sizes, so expected values are scaled by the window.
 * The direction tables of Game11Enemy are checked at the end without a board.
 */
#include "games/mazeescape/Game11Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "games/mazeescape/Game11Enemy.h"
#include "games/mazeescape/Game11Hero.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "tests/games/BoardFixture.h"
#include "tests/games/TmxText.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

namespace {

using platform::Vec2;

// Kind and direction are written to the map as text without any check, so a test can also put
// values there that the board must refuse.
struct Enemy {
    int kind, direction;
    float x, y;  // lower-left corner in design units
};

// One grid gives every layer: '#' wall, 'H' hero, 'E' exit, '1'..'8' a turn
// tile for that direction; every cell is floor.
std::string writeMap(const std::string& path, const std::vector<std::string>& grid, const std::vector<Enemy>& enemies,
                     const std::vector<std::string>& skipLayers = {})
{
    // The height follows the grid, but the width is fixed: every grid string has to be 12
    // characters long.
    const int rows = int(grid.size());
    testsupport::TmxText map(12, rows);
    std::map<char, int> turns;
    for (int d = 1; d <= 8; ++d)
        turns[char('0' + d)] = 28 + d;
    // The floor has its own grid because it also lies under walls, the hero and the exit.
    std::vector<std::string> floors(grid.size(), std::string(12, 'f'));
    const std::vector<std::pair<std::string, std::map<char, int>>> layers = {
        {"walls", {{'#', 1}}}, {"heros", {{'H', 2}}}, {"turns", turns}, {"exits", {{'E', 3}}}};
    // Each layer reads the same grid through its own legend and picks out only its own characters.
    // A skipped layer is missing from the file altogether, which is not the same as an empty one.
    for (const auto& [name, legend] : layers)
        if (std::find(skipLayers.begin(), skipLayers.end(), name) == skipLayers.end())
            map.layer(name, grid, legend);
    map.layer("backs", floors, {{'f', 4}});
    std::vector<testsupport::TmxObject> objects;
    // Map files measure y downwards from the top. With 20 rows, an enemy at y 360 is written as
    // 800 - 360 = 440, the lower edge of row 10.
    for (const Enemy& e : enemies)
        objects.push_back(
            {std::to_string(e.kind), std::to_string(e.direction), e.x, 40.f * float(rows) - e.y, 40, 40, 5});
    map.objects("enemys", objects);
    map.write(path);
    return path;
}

class Game11BoardTest : public testsupport::BoardFixture<Game11Board> {
protected:
    // Returns false when the board refuses the map, before anything is scheduled. A caller has to
    // assert the result, since hero() and enemies() are of use only after a successful load.
    bool open(const std::vector<std::string>& grid, const std::vector<Enemy>& enemies = {})
    {
        placeBoard();
        if (!board->load(platform::TileMap::create(writeMap(harness->writableDir() + "maze.tmx", grid, enemies))))
            return false;
        board->running = true;
        // The tests call no physics themselves: stepping the harness fires this tick every 0.025
        // s.
        layer->schedule([this](float) { board->update4Physics(); }, 0.025f, "physics");
        return true;
    }
    // The buttons are shifted against the scrolled layer to stay in place on the screen. Adding
    // the view offset turns a button's layer position back into the window point a finger would
    // touch.
    Vec2 buttonPoint(int direction) const
    {
        const Vec2 p = board->holdButton(direction)->getPosition();
        return Vec2(p.x, p.y + board->viewOffset());
    }
    // Rows count from the top and y from the bottom: row 10 of 20 has its lower edge at 40 * 9 =
    // 360.
    float cellY(int row, int rows = 20) const { return 40.f * float(rows - 1 - row); }
};

// Row 10 is walled in above and below, so whatever moves along it can meet only what `middle`
// contains.
std::vector<std::string> corridor(const std::string& middle)
{
    std::vector<std::string> grid(20, "............");
    grid[9] = "############";
    grid[10] = middle;
    grid[11] = "############";
    return grid;
}

TEST_P(Game11BoardTest, HoldButtonsKeepWalkingWhenReleasedOffAndSwitchOnANewPress)
{
    std::vector<std::string> grid(20, "#..........#");
    grid[0] = grid[19] = "############";
    grid[10] = "#....H.....#";
    grid[2] = "#.........E#";
    ASSERT_TRUE(open(grid));
    Game11Hero* hero = board->hero();
    // The release lands in the middle of the window, away from the buttons, and must not stop the
    // hero.
    board->touchBegan(buttonPoint(2));
    board->touchEnded(Vec2(240.f * sx, 400.f * sy));
    harness->step(0.5);
    // Speed scales with the window's height even for sideways walking: 2.2 at 800 and 2.475 at
    // 900.
    EXPECT_NEAR(hero->body->GetLinearVelocity().x, 2.2f * sy, 1e-4f);
    EXPECT_EQ(hero->heldDirection, Game11Hero::kRight);

    board->touchBegan(buttonPoint(3));
    board->touchEnded(buttonPoint(1));  // not the held one: nothing
    harness->step(0.3);
    EXPECT_EQ(hero->heldDirection, Game11Hero::kUp);
    // A new direction replaces the old one; the two never add up to a diagonal.
    EXPECT_FLOAT_EQ(hero->body->GetLinearVelocity().x, 0.f);
    EXPECT_NEAR(hero->body->GetLinearVelocity().y, 2.2f * sy, 1e-4f);

    // Knocked off course, the hero is set back at the next tick.
    hero->body->SetLinearVelocity(b2Vec2(0.7f, 2.2f * sy));
    harness->frames(1);
    EXPECT_FLOAT_EQ(hero->body->GetLinearVelocity().x, 0.f);

    board->touchEnded(buttonPoint(3));
    harness->frames(2);
    EXPECT_EQ(hero->heldDirection, Game11Hero::kNone);
    EXPECT_EQ(hero->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
    // One sound for each of the two presses, and none for the three releases.
    EXPECT_EQ(played("ef_gamebtn.mp3"), 2);
}

TEST_P(Game11BoardTest, TheHeroReachingTheExitWins)
{
    ASSERT_TRUE(open(corridor("#H........E#")));
    // The button is never released, so it is the win itself that brings the hero to a stop.
    board->touchBegan(buttonPoint(2));
    harness->step(6.0);
    EXPECT_EQ(board->hero()->gameState, Game11Hero::kWon);
    EXPECT_EQ(played("ef_win.mp3"), 1);
    EXPECT_EQ(board->hero()->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
}

TEST_P(Game11BoardTest, AnEnemyContactKillsAndTwoEnemiesPassThroughEachOther)
{
    // The enemies start in columns 9 and 4 facing each other, with the hero behind the second. The
    // first can reach the hero only by going through the other.
    ASSERT_TRUE(open(corridor("#H.........E"), {{4, 1, 360.f, cellY(10)}, {2, 2, 160.f, cellY(10)}}));
    harness->step(5.0);
    EXPECT_EQ(board->hero()->gameState, Game11Hero::kLost);
    EXPECT_FALSE(board->hero()->isVisible());
    EXPECT_EQ(played("ef_die.mp3"), 1);
    // Touching the exit afterwards changes nothing.
    board->hero()->body->SetTransform(board->enemies()[0]->body->GetPosition(), 0.f);
    harness->step(0.5);
    EXPECT_EQ(board->hero()->gameState, Game11Hero::kLost);
}

TEST_P(Game11BoardTest, EnemiesReverseOnWallsAndAreReaimedByTurnTiles)
{
    std::vector<std::string> grid(20, "#..........#");
    grid[0] = grid[19] = "############";
    // The hero sits in the bottom row beneath a wall, out of the enemies' paths, because a contact
    // would end the game before they have turned.
    grid[18] = "#H........E#";
    grid[17] = "##########.#";
    grid[5] = "#....5.....#";
    ASSERT_TRUE(open(
        grid, {{2, 2, 300.f, cellY(12)}, {3, 7, 280.f, cellY(14)}, {5, 2, 60.f, cellY(5)}, {1, 2, 200.f, cellY(8)}}));
    const auto& enemies = board->enemies();
    ASSERT_EQ(enemies.size(), 4u);
    struct Expected {
        int firstTurn;
        float vx, vy;  // in units of the enemy's speed
    };
    // Right meets the right wall: left. Right-up meets a wall: left-down. Right
    // over the turn tile numbered 33: left-up at 0.75 of the speed per axis.
    const Expected expected[3] = {{1, -1.f, 0.f}, {6, -0.75f, -0.75f}, {5, -0.75f, 0.75f}};
    // 0 means "not turned yet", which works because real directions start at 1.
    int firstTurn[3] = {0, 0, 0};
    b2Vec2 velocity[3];
    // Checked frame by frame so that the velocity is read right at the first turn. By the end of
    // the 200 frames an enemy may have turned again.
    for (int frame = 0; frame < 200; ++frame) {
        harness->frames(1);
        for (int i = 0; i < 3; ++i)
            if (!firstTurn[i] && enemies[i]->direction != (i == 1 ? 7 : 2)) {
                firstTurn[i] = enemies[i]->direction;
                velocity[i] = enemies[i]->body->GetLinearVelocity();
            }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(firstTurn[i], expected[i].firstTurn);
        EXPECT_NEAR(velocity[i].x, expected[i].vx * enemies[i]->speed, 1e-4f);
        EXPECT_NEAR(velocity[i].y, expected[i].vy * enemies[i]->speed, 1e-4f);
    }
    // Kind 1 stands still.
    EXPECT_EQ(enemies[3]->body->GetLinearVelocity(), b2Vec2(0.f, 0.f));
}

TEST_P(Game11BoardTest, AnEnemyAtTheSeamOfTwoWallTilesKeepsMoving)
{
    std::vector<std::string> grid(20, "#..........#");
    grid[0] = grid[19] = "############";
    grid[18] = "#H........E#";
    grid[17] = "##########.#";
    // The enemy's centre is level with the seam between rows 9 and 10 of the left wall.
    const float bottom = 40.f * 10.f - 0.7f * 57.f / 2.f;
    // The lower edge is at 400 - 19.95 = 380.05, so the enemy, 39.9 high, is centred on 400 and
    // meets two wall tiles together. Reversing once for each would turn 1 into 2 and back into 1,
    // leaving it pressed against the wall.
    ASSERT_TRUE(open(grid, {{5, 1, 120.f, bottom}}));
    Game11Enemy* enemy = board->enemies()[0];
    harness->step(1.0);
    EXPECT_EQ(enemy->direction, 2);
    const float x = enemy->body->GetPosition().x;
    harness->step(0.5);
    // The right direction alone is not enough; the enemy must also have really moved away from the
    // wall.
    EXPECT_GT(enemy->body->GetPosition().x, x + 0.5f);
}

TEST_P(Game11BoardTest, ViewOffsetFollowsTheHeroAndStopsAtBothEnds)
{
    // 100 rows of 40 make 4000 design units, five windows of 800, so the view can scroll by four
    // window heights at most.
    std::vector<std::string> grid(100, "#..........#");
    grid[0] = grid[99] = "############";
    grid[98] = "#H........E#";
    ASSERT_TRUE(open(grid));
    const float h = GetParam().height;
    const float buttonY = board->holdButton(1)->getPositionY();
    struct Case {
        float heroY, offset;
    };
    // Up to half a window the view stays put. At 2h the hero is centred with h/2 - 2h = -1.5h, and
    // at 4.6h the sum would be -4.1h, which is held at -4h.
    for (const Case& c : {Case{0.f, 0.f}, Case{h * 0.4f, 0.f}, Case{h * 2.f, h / 2 - h * 2.f}, Case{h * 4.6f, -4.f * h},
                          Case{h * 9.f, -4.f * h}}) {
        SCOPED_TRACE(c.heroY);
        board->setSceneScrollPosition(Vec2(100.f, c.heroY));
        EXPECT_FLOAT_EQ(board->viewOffset(), c.offset);
        EXPECT_FLOAT_EQ(layer->getPositionY(), c.offset);
        EXPECT_FLOAT_EQ(board->holdButton(1)->getPositionY(), buttonY - c.offset);
    }
    // A press on a button works wherever the view has scrolled.
    board->touchBegan(Vec2(GetParam().width * 0.123f, h * 0.05f));
    EXPECT_EQ(board->hero()->heldDirection, Game11Hero::kLeft);
}

TEST_P(Game11BoardTest, OnlyKnownKindsAndDirectionsAreMade)
{
    // Kinds 0 and 8 and directions 0 and 9 lie just outside the valid ranges. They are left out
    // one by one while the map still loads.
    ASSERT_TRUE(open(corridor("#H........E#"), {{0, 2, 100.f, cellY(3)},
                                                {8, 2, 100.f, cellY(3)},
                                                {2, 0, 100.f, cellY(3)},
                                                {2, 9, 100.f, cellY(3)},
                                                {7, 8, 100.f, cellY(3)}}));
    ASSERT_EQ(board->enemies().size(), 1u);
    EXPECT_EQ(board->enemies()[0]->kind, 7);
}

TEST_P(Game11BoardTest, AMapWithoutHeroExitOrALayerIsRefused)
{
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        std::vector<std::string> skip;
    };
    const Case cases[] = {{"no hero", corridor("#.........E#"), {}},
                          {"no exit", corridor("#H.........#"), {}},
                          {"no turns layer", corridor("#H........E#"), {"turns"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Layer* bare = platform::Layer::create();
        Game11Board refused(bare, GetParam());
        // Counted after the board is built, so the comparison shows only what load() adds: a
        // refused map must leave nothing on the layer.
        const auto children = bare->getChildrenCount();
        EXPECT_FALSE(
            refused.load(platform::TileMap::create(writeMap(harness->writableDir() + "bad.tmx", c.grid, {}, c.skip))));
        EXPECT_EQ(bare->getChildrenCount(), children);
    }
}

TEST(Game11Enemy, ReversalAndVelocityTables)
{
    struct Row {
        int direction, reverse;
        float vx, vy;
    };
    // Straight directions reverse as 1-2 and 3-4, diagonals as 5-8 and 6-7. A diagonal gets 0.75
    // of the speed on each axis, so 2 becomes 1.5, and numbers outside 1 to 8 give 0 and no
    // movement.
    const Row rows[] = {{1, 2, -2, 0},       {2, 1, 2, 0},         {3, 4, 0, 2},       {4, 3, 0, -2},
                        {5, 8, -1.5f, 1.5f}, {6, 7, -1.5f, -1.5f}, {7, 6, 1.5f, 1.5f}, {8, 5, 1.5f, -1.5f},
                        {0, 0, 0, 0},        {9, 0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        EXPECT_EQ(Game11Enemy::reverseOf(row.direction), row.reverse);
        EXPECT_EQ(Game11Enemy::velocityOf(row.direction, 2.f), b2Vec2(row.vx, row.vy));
    }
}

// The second window stretches the axes differently, by 1.25 and 1.125, so a mix-up of the two
// scales shows there and not at the design size.
INSTANTIATE_TEST_SUITE_P(Windows, Game11BoardTest,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)));

}  // namespace
