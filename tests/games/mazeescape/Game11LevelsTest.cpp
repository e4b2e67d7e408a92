// Every authored maze loads, has a way from the hero to the exit that no
// enemy can reach (a straight walker walked on the grid as the game walks it:
// back at walls, exits and turn marks set against it; any other anywhere in
// its cage), and walking that way with the hold buttons wins the level. The
// later mazes show the diagonal walkers and every diagonal turn mark.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "games/mazeescape/Game11Board.h"
#include "games/mazeescape/Game11Enemy.h"
#include "games/mazeescape/Game11Hero.h"
#include "games/mazeescape/GameSence11.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "tests/support/GamesFixture.h"

namespace {

using platform::Vec2;
using Cell = std::pair<int, int>;  // column, row from the top

constexpr int kLevels = 8;

struct Maze {
    int columns = 0, rows = 0;
    std::set<Cell> walls, exits, danger;
    std::map<Cell, int> turns;  // direction of the mark
    Cell hero{-1, -1};
    std::string problem;
};

Cell stepOf(int direction)
{
    switch (direction) {
    case 1:
        return {-1, 0};
    case 2:
        return {1, 0};
    case 3:
        return {0, -1};
    case 4:
        return {0, 1};
    default:
        return {0, 0};
    }
}

bool outside(const Maze& maze, const Cell& cell)
{
    return cell.first < 0 || cell.second < 0 || cell.first >= maze.columns || cell.second >= maze.rows;
}

// The lane of a straight walker starting at `at`: back at walls, exits and
// the marks set against it. False when a mark turns it aside.
bool straightLane(const Maze& maze, Cell at, int direction, std::set<Cell>& lane)
{
    std::set<std::pair<Cell, int>> seen;
    while (seen.insert({at, direction}).second) {
        lane.insert(at);
        const Cell d = stepOf(direction);
        const Cell next{at.first + d.first, at.second + d.second};
        const auto turn = maze.turns.find(next);
        if (outside(maze, next) || maze.walls.count(next) || maze.exits.count(next)) {
            direction = Game11Enemy::reverseOf(direction);
        } else if (turn != maze.turns.end() && turn->second != direction) {
            if (turn->second != Game11Enemy::reverseOf(direction))
                return false;
            direction = turn->second;
        } else {
            at = next;
        }
    }
    return true;
}

// Where a walker that leaves the grid's lines (diagonally, or turned aside
// by a mark) may go: every cell it reaches from `at` without crossing a
// wall, an exit or a gate (a straight mark that points back the way it came,
// which turns every walker back in), the gates included.
void addCage(Maze& maze, Cell at)
{
    std::set<Cell> cage{at};
    std::vector<Cell> todo{at};
    while (!todo.empty()) {
        const Cell from = todo.back();
        todo.pop_back();
        for (int d = 1; d <= 4; ++d) {
            const Cell next{from.first + stepOf(d).first, from.second + stepOf(d).second};
            if (outside(maze, next) || maze.walls.count(next) || maze.exits.count(next) || cage.count(next))
                continue;
            cage.insert(next);
            const auto turn = maze.turns.find(next);
            if (turn == maze.turns.end() || turn->second != Game11Enemy::reverseOf(d))
                todo.push_back(next);
        }
    }
    maze.danger.insert(cage.begin(), cage.end());
}

// The cells an enemy can reach, starting at `at` in `direction`.
void addEnemy(Maze& maze, Cell at, int kind, int direction)
{
    if (kind == 1) {
        maze.danger.insert(at);
        return;
    }
    std::set<Cell> lane;
    if (direction >= 1 && direction <= 4 && straightLane(maze, at, direction, lane))
        maze.danger.insert(lane.begin(), lane.end());
    else
        addCage(maze, at);
}

bool readMaze(platform::TileMap* map, Maze& maze)
{
    const char* names[] = {"walls", "heros", "turns", "exits", "backs"};
    for (const char* name : names)
        if (!map->getLayer(name)) {
            maze.problem = std::string("no layer ") + name;
            return false;
        }
    maze.columns = int(map->getLayer("walls")->getLayerSize().width);
    maze.rows = int(map->getLayer("walls")->getLayerSize().height);
    for (int c = 0; c < maze.columns; ++c)
        for (int r = 0; r < maze.rows; ++r) {
            const Vec2 cell{float(c), float(r)};
            if (map->getLayer("walls")->getTileGIDAt(cell))
                maze.walls.insert({c, r});
            if (map->getLayer("exits")->getTileGIDAt(cell))
                maze.exits.insert({c, r});
            if (map->getLayer("heros")->getTileGIDAt(cell))
                maze.hero = {c, r};
            if (auto n = map->getLayer("turns")->getTileGIDAt(cell))
                maze.turns[{c, r}] = int(n) - 28;
        }
    for (const platform::ValueMap& o : map->getObjectGroup("enemys")->getObjects()) {
        const Cell at{int(o.at("x").asFloat() / 40.f), maze.rows - 1 - int(o.at("y").asFloat() / 40.f)};
        addEnemy(maze, at, o.at("name").asInt(), o.at("type").asInt());
    }
    return true;
}

// The way from the hero to an exit through cells no enemy walks, hero first.
std::vector<Cell> safeWay(const Maze& maze)
{
    std::map<Cell, Cell> from{{maze.hero, maze.hero}};
    std::deque<Cell> todo{maze.hero};
    while (!todo.empty()) {
        const Cell at = todo.front();
        todo.pop_front();
        if (maze.exits.count(at)) {
            std::vector<Cell> way{at};
            while (way.back() != maze.hero)
                way.push_back(from[way.back()]);
            return {way.rbegin(), way.rend()};
        }
        for (int d = 1; d <= 4; ++d) {
            const Cell next{at.first + stepOf(d).first, at.second + stepOf(d).second};
            if (next.first < 0 || next.second < 0 || next.first >= maze.columns || next.second >= maze.rows ||
                maze.walls.count(next) || maze.danger.count(next) || from.count(next))
                continue;
            from[next] = at;
            todo.push_back(next);
        }
    }
    return {};
}

class Game11LevelsTest : public testsupport::GamesFixture,
                         public ::testing::WithParamInterface<std::tuple<platform::Size, int>> {
protected:
    void SetUp() override { fresh(window()); }
    platform::Size window() const { return std::get<0>(GetParam()); }
    int levelId() const { return std::get<1>(GetParam()); }
};

TEST_P(Game11LevelsTest, LoadsAndItsWayOutPastTheEnemiesWins)
{
    platform::TileMap* map = platform::TileMap::create("game11_gate" + std::to_string(levelId()) + ".tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize().width, 12.f);
    EXPECT_EQ(map->getMapSize().height, 100.f);
    Maze maze;
    ASSERT_TRUE(readMaze(map, maze)) << maze.problem;
    ASSERT_EQ(maze.danger.count(maze.hero), 0u);
    const std::vector<Cell> way = safeWay(maze);
    ASSERT_FALSE(way.empty());

    ASSERT_TRUE(level(11, levelId()));
    GameSence11* scene = layer<GameSence11>();
    Game11Board* board = scene->board();
    Game11Hero* hero = board->hero();
    EXPECT_FALSE(board->enemies().empty());
    const float sx = window().width / 480.f, sy = window().height / 800.f;
    const auto centreOf = [&](const Cell& cell) {
        return Vec2((40.f * float(cell.first) + 20.f) * sx, (40.f * float(maze.rows - 1 - cell.second) + 20.f) * sy);
    };
    const auto press = [&](int direction) {
        const Vec2 button = board->holdButton(direction)->getPosition();
        board->touchBegan(Vec2(button.x, button.y + board->viewOffset()));
    };
    const float reach = 1.3f * sy;
    std::size_t next = 1;
    int held = 0;
    for (int tick = 0; tick < 40 * 400 && next < way.size() && hero->gameState == Game11Hero::kPlaying; ++tick) {
        const Vec2 target = centreOf(way[next]);
        const Vec2 at = hero->getPosition();
        const Cell d{way[next].first - way[next - 1].first, way[next].second - way[next - 1].second};
        const int direction = d.first < 0 ? 1 : d.first > 0 ? 2 : d.second < 0 ? 3 : 4;
        const float ahead = d.first != 0 ? (target.x - at.x) * float(d.first) : (at.y - target.y) * float(d.second);
        if (ahead <= reach) {
            ++next;
            continue;
        }
        if (direction != held) {
            press(direction);
            held = direction;
        }
        board->update4Physics();
    }
    for (int tick = 0; tick < 200 && hero->gameState == Game11Hero::kPlaying; ++tick)
        board->update4Physics();
    ASSERT_EQ(hero->gameState, Game11Hero::kWon);
    app().step(1.1);
    EXPECT_TRUE(scene->isWon());
    EXPECT_EQ(finished(11), levelId());
}

using Game11LaterMazesTest = testsupport::GamesFixture;

// From level 5 on, every maze has a diagonal walker and a diagonal turn
// mark, and together they walk and mark each of the four diagonals.
TEST_F(Game11LaterMazesTest, ShowDiagonalWalkersAndDiagonalMarks)
{
    std::set<int> walked, marked;
    for (int id = 5; id <= kLevels; ++id) {
        SCOPED_TRACE(id);
        platform::TileMap* map = platform::TileMap::create("game11_gate" + std::to_string(id) + ".tmx");
        ASSERT_NE(map, nullptr);
        Maze maze;
        ASSERT_TRUE(readMaze(map, maze)) << maze.problem;
        int diagonalWalkers = 0, diagonalMarks = 0;
        for (const platform::ValueMap& o : map->getObjectGroup("enemys")->getObjects()) {
            const int direction = o.at("type").asInt();
            if (direction >= 5 && o.at("name").asInt() > 1) {
                ++diagonalWalkers;
                walked.insert(direction);
            }
        }
        for (const auto& [cell, direction] : maze.turns) {
            if (direction >= 5) {
                ++diagonalMarks;
                marked.insert(direction);
            }
        }
        EXPECT_GE(diagonalWalkers, 1);
        EXPECT_GE(diagonalMarks, 1);
    }
    EXPECT_EQ(walked, (std::set<int>{5, 6, 7, 8}));
    EXPECT_EQ(marked, (std::set<int>{5, 6, 7, 8}));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Game11LevelsTest,
                         ::testing::Combine(::testing::Values(platform::Size(480.f, 800.f),
                                                              platform::Size(600.f, 900.f)),
                                            ::testing::Range(1, kLevels + 1)));

}  // namespace
