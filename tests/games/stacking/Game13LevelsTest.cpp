// The levels of the shape-stacking table can be won: a search drops each
// piece in turn at the lowest place where the stack comes to rest off the
// floor (nearest the middle of the bases among equals), going back a piece
// when none holds, or a fixed plan gives the drops where the search finds
// none; the drops then win the level in the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "games/stacking/Game13Board.h"
#include "games/stacking/Game13Levels.h"
#include "games/stacking/GameSence13.h"
#include "platform/scene/Layer.h"
#include "tests/support/GamesFixture.h"

namespace {

using platform::Vec2;

// Ticks a dropped piece gets to come to rest, and the countdown's ticks.
constexpr int kSettleTicks = 80;
constexpr int kCountdownTicks = 200;

// The top (pixels) of the visible bodies but `except` that reach into [left, right].
float topOver(b2World& world, const b2Body* except, float left, float right)
{
    float top = 0.f;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body == except || !games::physics::bodyNode(body) || !body->GetFixtureList())
            continue;
        const b2AABB box = body->GetFixtureList()->GetAABB(0);
        if (box.upperBound.x * 45.f < left || box.lowerBound.x * 45.f > right || box.upperBound.y * 45.f > 700.f * 2)
            continue;
        if (!games::physics::bodyNode(body)->isVisible())
            continue;
        top = std::max(top, box.upperBound.y * 45.f);
    }
    return top;
}

// Drops the piece at the spawn point with its centre over window x `x`, just
// above what lies under it, and lets it settle; false when the level is lost
// or the stack still moves more than slowly.
bool drop(Game13Board& board, float x)
{
    const Vec2 spawn = board.spawnPoint();
    board.touchBegan(spawn);
    if (!board.isHolding())
        return false;
    b2Body* held = board.heldBody();
    const b2AABB shape = held->GetFixtureList()->GetAABB(0);
    const float halfW = (shape.upperBound.x - shape.lowerBound.x) * 45.f / 2.f;
    const float halfH = (shape.upperBound.y - shape.lowerBound.y) * 45.f / 2.f;
    const float below = topOver(board.world(), held, x - halfW, x + halfW);
    const float y = below + halfH + 6.f;
    const float sy = board.spawnPoint().y / (0.72f * 800.f);
    const float carry = std::max(y, spawn.y);
    for (int k = 1; k <= 15; ++k) {
        board.touchMoved(Vec2(spawn.x + (x - spawn.x) * float(k) / 15.f, carry + 110.f * sy));
        board.update4Physics();
    }
    for (int k = 1; k <= 15; ++k) {
        board.touchMoved(Vec2(x, carry + (y - carry) * float(k) / 15.f + 110.f * sy));
        board.update4Physics();
    }
    for (int k = 0; k < 25; ++k)
        board.update4Physics();
    board.touchEnded(Vec2(x, y + 110.f * sy));
    for (int k = 0; k < kSettleTicks; ++k)
        board.update4Physics();
    if (board.gameState != Game13Board::kPlaying)
        return false;
    for (b2Body* body = board.world().GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody &&
            (body->GetLinearVelocity().Length() > 0.1f || std::fabs(body->GetAngularVelocity()) > 0.1f))
            return false;
    return true;
}

class Game13LevelsTest : public testsupport::GamesFixture,
                         public ::testing::WithParamInterface<std::tuple<platform::Size, int>> {
protected:
    void SetUp() override { fresh(window()); }
    platform::Size window() const { return std::get<0>(GetParam()); }
    int levelId() const { return std::get<1>(GetParam()); }

    // A board of the level on a layer of its own, with the drops made.
    std::unique_ptr<Game13Board> replay(const std::vector<float>& drops)
    {
        platform::Layer* layer = platform::Layer::create();
        scratch.push_back(layer);
        layer->retain();
        auto board = std::make_unique<Game13Board>(layer, window());
        board->initGateInfo(levelId());
        board->running = true;
        for (float x : drops)
            if (!drop(*board, x))
                return nullptr;
        return board;
    }
    // Depth-first over the pieces, with a bound on the tries: each piece
    // dropped at the lowest place where the stack rests off the floor
    // (nearest the middle of the bases among equals), going back a piece
    // when none holds. The drops found, or fewer when none.
    std::vector<float> search()
    {
        const Game13Level& row = game13Levels()[std::size_t(levelId() - 1)];
        const float w = window().width;
        float left = w, right = 0.f;
        for (const Game13Base& base : row.bases) {
            left = std::min(left, w * base.xPercent / 100.f - 45.f);
            right = std::max(right, w * base.xPercent / 100.f + 45.f);
        }
        std::vector<float> candidates;
        const float middle = (left + right) / 2.f;
        for (float dx = 0.f; dx <= (right - left) / 2.f + 90.f; dx += 7.5f * w / 480.f) {
            candidates.push_back(middle + dx);
            if (dx > 0.f)
                candidates.push_back(middle - dx);
        }

        std::vector<float> drops;
        std::vector<std::size_t> tried;
        std::vector<std::vector<float>> order;  // the candidates by height, per piece
        std::unique_ptr<Game13Board> board = replay({});
        int budget = 1500;
        while (drops.size() < row.queue.size() && budget-- > 0) {
            if (tried.size() == drops.size())
                tried.push_back(0);
            if (tried.back() == candidates.size()) {
                tried.pop_back();
                if (drops.empty())
                    break;
                drops.pop_back();
                board = replay(drops);
                if (!board)
                    return {};
                continue;
            }
            // Lowest places first, so the stack grows wide before it grows tall.
            if (tried.back() == 0) {
                b2World& world = board->world();
                const b2Body* waiting = board->queue().at(board->currentIndex());
                std::stable_sort(candidates.begin(), candidates.end(), [&](float a, float b) {
                    return topOver(world, waiting, a - 20.f, a + 20.f) < topOver(world, waiting, b - 20.f, b + 20.f);
                });
                order.resize(drops.size() + 1);
                order.back() = candidates;
            }
            const float x = order[drops.size()][tried.back()++];
            // The last piece must also hold through the countdown.
            const bool last = drops.size() + 1 == row.queue.size();
            bool held = drop(*board, x);
            for (int k = 0; last && held && k < kCountdownTicks; ++k)
                board->update4Physics();
            if (held && board->gameState == Game13Board::kPlaying) {
                drops.push_back(x);
            } else {
                board = replay(drops);
                if (!board)
                    return {};
            }
        }
        return drops;
    }
    void TearDown() override
    {
        for (platform::Layer* layer : scratch)
            layer->release();
        GamesFixture::TearDown();
    }
    std::vector<platform::Layer*> scratch;
};

// Drops (window x of each piece, in queue order) for the two levels whose
// stacks the search does not find in its tries: a plank on one small base,
// then circles that only rest in the pockets a stack leaves them. Level 19
// stands a tower on the plank and small triangles beside it; level 21 stands
// a post on the plank and a short post each side, the circles zigzagging
// down the gaps between.
struct DropPlan {
    int level;
    float windowWidth;
    std::vector<float> drops;
};
const std::vector<DropPlan> kDropPlans = {
    {19,
     480.f,
     {217.5f, 265.5f, 217.5f, 265.5f, 240.f, 240.f, 240.f, 142.5f, 337.5f, 150.f, 330.f, 196.5f, 295.5f, 247.5f}},
    {19,
     600.f,
     {271.875f, 331.875f, 271.875f, 331.875f, 300.f, 300.f, 300.f, 178.125f, 421.875f, 187.5f, 412.5f, 244.5f, 355.5f,
      300.f}},
    {21, 480.f, {240.f, 240.f, 135.f, 345.f, 196.5f, 285.f, 180.f, 300.f, 196.5f, 285.f, 135.f, 345.f, 240.f}},
    {21,
     600.f,
     {300.f, 300.f, 168.75f, 431.25f, 243.75f, 356.25f, 226.5f, 376.5f, 243.75f, 371.25f, 168.75f, 435.75f, 300.f}},
};

TEST_P(Game13LevelsTest, TheStackCanBeBuiltAndHoldsForTheCountdown)
{
    std::vector<float> drops;
    for (const DropPlan& plan : kDropPlans)
        if (plan.level == levelId() && plan.windowWidth == window().width)
            drops = plan.drops;
    if (drops.empty())
        drops = search();
    ASSERT_EQ(drops.size(), game13Levels()[std::size_t(levelId() - 1)].queue.size()) << "no stack found";

    ASSERT_TRUE(level(13, levelId()));
    GameSence13* scene = layer<GameSence13>();
    Game13Board* game = scene->board();
    app().step(0.5);  // the first piece has blinked in
    for (float x : drops)
        ASSERT_TRUE(drop(*game, x));
    EXPECT_FALSE(game->clockRunning);
    EXPECT_EQ(game->gameState, Game13Board::kPlaying);
    app().step(6.0);  // the countdown's five seconds, then the clock's tick
    EXPECT_TRUE(scene->isWon());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Game13LevelsTest,
                         ::testing::Combine(::testing::Values(platform::Size(480.f, 800.f),
                                                              platform::Size(600.f, 900.f)),
                                            ::testing::Range(1, Game13Board::kLevels + 1)));

}  // namespace
