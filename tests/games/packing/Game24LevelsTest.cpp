// Every authored level of the shape-packing game loads, and a packing of its
// queue under the target line exists: a search over the map finds one
// (shapes measure whole cells, each resting flat on bases or on flat-topped
// boxes), and playing that packing in the game wins the level.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "games/packing/Game24Board.h"
#include "games/packing/Game24Hero.h"
#include "games/packing/GameSence24.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileMap.h"
#include "tests/support/GamesFixture.h"

namespace {

using platform::Vec2;

constexpr int kLevels = 27;

// Entry i belongs to the i-th piece of the queue; play() reads both lists with the same index.
struct Placement {
    int column;    // leftmost cell column
    int facing;    // 1 or 2
    float bottom;  // design units
};

struct Packing {
    int columns = 0;
    float lineBottom = 0;  // shapes' tops must stay below this (design units)
    // Height in design units at which the next shape would rest on each column: the top of the
    // highest base at first, or 0 where the column has none.
    std::vector<float> skyline;
    // Whether a shape may rest on that height: true over a base or a box, false over bare floor
    // and after a shape of another kind.
    std::vector<bool> supports;
    std::vector<int> queue;
    std::vector<Placement> placements;
};

// Cells of a shape at a facing: (width, height).
std::pair<int, int> cellsOf(int shapeNumber, int facing)
{
    // Adding 0.5 before the cut to int rounds to the nearest cell, so a spec width of 100 gives
    // 100 * 0.8 / 40 = 2 even when the float result falls just short. Facing 2 swaps the sides.
    const Game24ShapeSpec spec = game24ShapeSpec(shapeNumber);
    const int w = int(spec.width * 0.8f / 40.f + 0.5f), h = int(spec.height * 0.8f / 40.f + 0.5f);
    return facing == 2 ? std::make_pair(h, w) : std::make_pair(w, h);
}

// Depth-first search that places the pieces in queue order and backs up when one has no place. On
// true, placements holds one entry per piece; on false, p is as it was passed in.
bool pack(Packing& p, std::size_t next)
{
    if (next == p.queue.size())
        return true;
    const int n = p.queue[next];
    const bool box = game24ShapeSpec(n).kind == Game24ShapeKind::Box;
    for (int facing = 1; facing <= 2; ++facing) {
        const auto [w, h] = cellsOf(n, facing);
        for (int c = 0; c + w <= p.columns; ++c) {
            bool flat = true;
            // The span must be level and able to carry a shape in each of its columns. Comparing
            // floats exactly works because heights start at multiples of 40 and grow by multiples
            // of 40.
            for (int k = c; k < c + w; ++k)
                flat = flat && p.supports[k] && p.skyline[k] == p.skyline[c];
            if (!flat || p.skyline[c] + 40.f * float(h) > p.lineBottom)
                continue;
            // Both lists are copied whole, so a failed branch is undone in one assignment whatever
            // deeper calls changed.
            const auto saved = std::make_pair(p.skyline, p.supports);
            for (int k = c; k < c + w; ++k) {
                p.skyline[k] += 40.f * float(h);
                p.supports[k] = box;
            }
            // The bottom comes from the saved skyline because the current one already includes
            // this shape's height.
            p.placements.push_back({c, facing, saved.first[c]});
            if (pack(p, next + 1))
                return true;
            p.placements.pop_back();
            std::tie(p.skyline, p.supports) = saved;
        }
    }
    return false;
}

// The packing problem of a level map.
std::optional<Packing> problemOf(platform::TileMap* map)
{
    if (!map)
        return std::nullopt;
    platform::TileLayer* bases = map->getLayer("bases");
    platform::TileLayer* shapes = map->getLayer("shapes");
    platform::TileLayer* targets = map->getLayer("targets");
    if (!bases || !shapes || !targets)
        return std::nullopt;
    Packing p;
    p.columns = int(bases->getLayerSize().width);
    const int rows = int(bases->getLayerSize().height);
    p.skyline.assign(std::size_t(p.columns), 0.f);
    p.supports.assign(std::size_t(p.columns), false);
    // Stays negative when the map has no target tile, which the test rejects before it searches.
    p.lineBottom = -1.f;
    // Columns form the outer loop, so the queue is read column by column from the left and from
    // the top down within a column. Swapping the loops would change the order of the pieces.
    for (int c = 0; c < p.columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const Vec2 cell{float(c), float(r)};
            // Row 0 is the top of the map: with 20 rows, a base in row 19 has its top at 40 and
            // one in row 18 at 80.
            const float top = 40.f * float(rows - r);
            if (bases->getTileGIDAt(cell) && top > p.skyline[std::size_t(c)]) {
                p.skyline[std::size_t(c)] = top;
                p.supports[std::size_t(c)] = true;
            }
            if (auto n = shapes->getTileGIDAt(cell))
                p.queue.push_back(int(n));
            // The line lies 8 units below the middle of the target cell. With 20 rows and a target
            // in row 5 that is 560 + 20 - 8 = 572, so a shape topping out at 560 fits and one at
            // 600 does not.
            if (targets->getTileGIDAt(cell))
                p.lineBottom = 40.f * float(rows - 1 - r) + 20.f - 8.f;
        }
    return p;
}

class Game24LevelsTest : public testsupport::GamesFixture,
                         public ::testing::WithParamInterface<std::tuple<platform::Size, int>> {
protected:
    void SetUp() override { fresh(window()); }
    platform::Size window() const { return std::get<0>(GetParam()); }
    int levelId() const { return std::get<1>(GetParam()); }
    float sx() const { return window().width / 480.f; }
    float sy() const { return window().height / 800.f; }

    // Plays a packing: each shape turned as needed, carried over its place
    // and let go from just above it.
    void play(const Packing& packing)
    {
        GameSence24* scene = layer<GameSence24>();
        Game24Board* board = scene->board();
        for (std::size_t i = 0; i < packing.placements.size(); ++i) {
            const Placement& at = packing.placements[i];
            const auto [w, h] = cellsOf(packing.queue[i], at.facing);
            // One touch on the turn control is enough, as there are just two facings.
            if (at.facing == 2)
                board->touchBegan(board->turnControl()->getPosition());
            const Vec2 spawn = board->spawnPoint();
            board->touchBegan(spawn);
            ASSERT_TRUE(board->isHolding()) << "shape " << i + 1;
            // Centre of the shape: column 3 with a width of 2 cells gives 120 + 40 = 160 design
            // units, or 200 pixels in the 600 wide window.
            const float x = (40.f * float(at.column) + 20.f * float(w)) * sx();
            // The shape is let go 6 units above its resting place. The minimum of 140 keeps the
            // finger, 128 units lower, at least 12 units above the window's bottom edge.
            const float y = std::max(at.bottom + 20.f * float(h) + 6.f, 140.f) * sy();
            const float carryY = 330.f * sy();
            const auto moveTo = [&](Vec2 from, Vec2 to) {
                // Twelve small moves with time stepped between them let the simulation follow the
                // finger instead of seeing one jump.
                for (int k = 1; k <= 12; ++k) {
                    board->touchMoved(from + (to - from) * (float(k) / 12.f) - Vec2(0, 128.f * sy()));
                    app().step(0.05);
                }
            };
            // Sideways first at the carrying height, then straight along the target column, so the
            // descent does not sweep across shapes already placed.
            moveTo(spawn, Vec2(x, carryY));
            moveTo(Vec2(x, carryY), Vec2(x, y));
            app().step(0.8);
            board->touchEnded(Vec2(x, y - 128.f * sy()));
            app().step(1.2);
            ASSERT_EQ(board->gameState, Game24Board::kPlaying) << "shape " << i + 1;
        }
        app().step(5.0);
    }
};

TEST_P(Game24LevelsTest, LoadsAndItsQueuePacksUnderTheLineAndWins)
{
    const int id = levelId();
    std::optional<Packing> packing = problemOf(platform::TileMap::create("game24_gate" + std::to_string(id) + ".tmx"));
    ASSERT_TRUE(packing);
    ASSERT_FALSE(packing->queue.empty());
    ASSERT_GT(packing->lineBottom, 0.f);
    ASSERT_TRUE(pack(*packing, 0));
    ASSERT_TRUE(level(24, id));
    // The plan is matched to the game's pieces by index, so the two queues must be equally long
    // before it is played.
    ASSERT_EQ(int(layer<GameSence24>()->board()->queue().size()), int(packing->queue.size()));
    play(*packing);
    EXPECT_EQ(layer<GameSence24>()->board()->gameState, Game24Board::kWon);
}

// Range leaves out its end, hence the + 1: levels 1 to 27 each run in both window sizes.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Game24LevelsTest,
                         ::testing::Combine(::testing::Values(platform::Size(480.f, 800.f),
                                                              platform::Size(600.f, 900.f)),
                                            ::testing::Range(1, kLevels + 1)));

}  // namespace
