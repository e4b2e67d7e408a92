// The command maze game's board: geometry, loading, the authored levels
// (each solvable with a slot to spare, in short runs,
// each a little harder than the one before), and a level that does not load.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "games/commandmaze/Game636Hero.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "tests/games/commandmaze/MazeFixture.h"

namespace {

using MazeBoardTest = MazeFixture;

TEST_F(MazeBoardTest, CellCentresFollowTheWindow)
{
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        fresh(platform::Size(480 * scale, 800 * scale));
        Game636GameSence* scene = open(3);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->rows(), 17);
        // The bottom row's first cell and cell (2, 3).
        EXPECT_EQ(scene->getPositionByBlockNo(0, 16), platform::Vec2(20 * scale, 20 * scale));
        EXPECT_EQ(scene->getPositionByBlockNo(2, 3), platform::Vec2(100 * scale, 540 * scale));
        EXPECT_EQ(scene->board()->getScaleX(), scale);
        EXPECT_EQ(scene->board()->getLocalZOrder(), -1);
    }
}

TEST_F(MazeBoardTest, LoadingPlacesHeroAndHomeInPlaceOfTheirTiles)
{
    Game636GameSence* scene = open(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->startCell(), platform::Vec2(5, 6));
    EXPECT_EQ(scene->homeCell(), platform::Vec2(1, 6));
    EXPECT_EQ(scene->hero()->getPosition(), scene->getPositionByBlockNo(5, 6));
    EXPECT_EQ(scene->hero()->getLocalZOrder(), 3);
    platform::TileMap* map = scene->board();
    EXPECT_EQ(map->getLayer("heros")->getTileAt(platform::Vec2(5, 6)), nullptr);
    EXPECT_EQ(map->getLayer("homes")->getTileAt(platform::Vec2(1, 6)), nullptr);
    ASSERT_NE(map->getLayer("walls")->getTileAt(platform::Vec2(0, 0)), nullptr);
    EXPECT_EQ(map->getLayer("walls")->getTileAt(platform::Vec2(0, 0))->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(map->getLayer("backs")->getTileAt(platform::Vec2(2, 6))->getScaleX(), 0.97f);
    EXPECT_TRUE(scene->isAtWall(0, 6));
    EXPECT_FALSE(scene->isAtWall(2, 6));
}

TEST_F(MazeBoardTest, CellsOutsideTheBoardCountAsWalls)
{
    Game636GameSence* scene = open(2);
    ASSERT_NE(scene, nullptr);
    for (const auto& [c, r] : std::vector<std::pair<int, int>>{{-1, 5}, {7, 5}, {3, -1}, {3, 17}, {100, 100}}) {
        EXPECT_TRUE(scene->isAtWall(c, r)) << c << ", " << r;
    }
}

TEST_F(MazeBoardTest, ALevelThatDoesNotLoadOpensNothing)
{
    EXPECT_EQ(Game636GameSence::createScene(19), nullptr);
    EXPECT_EQ(Game636GameSence::createScene(0), nullptr);
    setFinished(636, 18);
    ASSERT_TRUE(chooser(636, 2));
    EXPECT_NE(layer<GameGateSence>(), nullptr);
}

TEST_F(MazeBoardTest, LevelNumberLabel)
{
    ASSERT_NE(open(12), nullptr);
    bool found = false;
    for (platform::Label* label : app().findNodes<platform::Label>()) {
        found |= label->getString() == "12" && label->getSystemFontSize() == 40.f;
    }
    EXPECT_TRUE(found);
}

// The cheapest program that walks from the start to the home: fewest slots
// first, then fewest steps. Each slot walks one direction 1 to 9 steps,
// ending at once on the home; walls and the board's edge stop it. Slots -1
// when the home cannot be reached.
struct Route {
    int slots = -1;
    int steps = 0;
};

Route cheapestRoute(Game636GameSence* scene)
{
    using Cell = std::pair<int, int>;
    using Cost = std::pair<int, int>;
    const Cell start(int(scene->startCell().x), int(scene->startCell().y));
    const Cell home(int(scene->homeCell().x), int(scene->homeCell().y));
    std::map<Cell, Cost> best{{start, {0, 0}}};
    std::set<std::pair<Cost, Cell>> todo{{{0, 0}, start}};
    const int directions[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!todo.empty()) {
        const auto [cost, at] = *todo.begin();
        todo.erase(todo.begin());
        if (at == home)
            return Route{cost.first, cost.second};
        for (const auto& d : directions) {
            Cell next = at;
            for (int repeat = 1; repeat <= 9; ++repeat) {
                next = Cell(next.first + d[0], next.second + d[1]);
                if (scene->isAtWall(next.first, next.second))
                    break;
                const Cost reached(cost.first + 1, cost.second + repeat);
                const auto known = best.find(next);
                if (known == best.end() || reached < known->second) {
                    if (known != best.end())
                        todo.erase({known->second, next});
                    best[next] = reached;
                    todo.insert({reached, next});
                }
                if (next == home)
                    break;
            }
        }
    }
    return Route{};
}

// The most floor cells without a wall in one row or column: a child counts
// at most 9 steps in a slot, so a longer corridor would need the same
// direction twice for no reason the board shows.
int longestStraight(Game636GameSence* scene)
{
    platform::TileLayer* backs = scene->board()->getLayer("backs");
    auto open = [&](int c, int r) {
        return backs->getTileGIDAt(platform::Vec2(float(c), float(r))) != 0 && !scene->isAtWall(c, r);
    };
    int longest = 0;
    for (const bool alongRows : {true, false}) {
        const int lines = alongRows ? scene->rows() : scene->columns();
        const int length = alongRows ? scene->columns() : scene->rows();
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            for (int i = 0; i < length; ++i) {
                run = (alongRows ? open(i, line) : open(line, i)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
    }
    return longest;
}

TEST_F(MazeBoardTest, EveryLevelLoadsAndIsSolvableWithASpareSlot)
{
    int previousSlots = 0;
    for (int id = 1; id <= 18; ++id) {
        SCOPED_TRACE(id);
        Game636GameSence* scene = open(id);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->columns(), 7);
        EXPECT_EQ(scene->rows(), 17);
        // The tileset picture lies beside the map in the pack.
        platform::Sprite* corner = scene->board()->getLayer("walls")->getTileAt(platform::Vec2(0, 0));
        ASSERT_NE(corner, nullptr);
        EXPECT_NE(corner->getTexture(), nullptr);
        const Route route = cheapestRoute(scene);
        EXPECT_GE(route.slots, 1);
        // One of the ten slots is always left over.
        EXPECT_LE(route.slots, 9);
        // A try lasts at most 12 s.
        EXPECT_LE(route.steps, 24);
        EXPECT_LE(longestStraight(scene), 9);
        // The board fits above the palette: the bottom four rows are empty.
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(scene->board()->getLayer("backs")->getTileGIDAt(platform::Vec2(float(c), 13)), 0u);
        }
        // Levels get harder, a little at a time: each needs as many slots as
        // the one before, or up to two more.
        EXPECT_GE(route.slots, previousSlots);
        EXPECT_LE(route.slots, previousSlots + 2);
        previousSlots = route.slots;
    }
}

}  // namespace
