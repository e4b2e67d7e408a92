/*
 * Drives the stacking board directly on a bare layer, without its game scene, and checks winning,
 * losing, grabbing and the level table. Each board test calls open() first, which builds the board
 * and schedules its physics update; touches then reach the board while the harness steps time.
 * Results are read from the board's state, its Box2D world and the log of played sounds. Positions
 * are written for a 480 x 800 design and scaled by sx and sy, so the same drops serve both window
 * sizes. The table tests need no scene and run once.
 */
#include "games/stacking/Game13Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "games/stacking/Game13Levels.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

namespace {

using platform::Vec2;

class Game13BoardTest : public ::testing::TestWithParam<platform::Size> {
protected:
    void SetUp() override
    {
        harness = std::make_unique<testsupport::Harness>(GetParam());
        sx = GetParam().width / 480.f;
        sy = GetParam().height / 800.f;
    }
    void TearDown() override
    {
        // The board goes first because it was built on a layer of the scene that the harness runs.
        board.reset();
        harness.reset();
    }
    // Can be called again within a test: the new board replaces the old one and starts from a
    // fresh state.
    void open(int level)
    {
        platform::Scene* scene = platform::Scene::create();
        layer = platform::Layer::create();
        scene->addChild(layer);
        harness->runScene(scene);
        board = std::make_unique<Game13Board>(layer, GetParam());
        ASSERT_TRUE(board->initGateInfo(level));
        board->running = true;
        // The callback reaches the board through the fixture, so it has to be scheduled after the
        // board exists. A tick of 0.025 makes 40 updates per second.
        layer->schedule([this](float) { board->update4Physics(); }, 0.025f, "physics");
    }
    // Pulls the piece at the spawn point until it hangs with its centre at
    // design (x, y), waits for it to settle there and lets go.
    void dropAt(float x, float y)
    {
        const Vec2 spawn = board->spawnPoint();
        board->touchBegan(spawn);
        ASSERT_TRUE(board->isHolding());
        // The piece hangs 110 design units below the finger, so the finger aims that much above
        // the wanted centre.
        const Vec2 finger(x * sx, y * sy + 110.f * sy);
        // Ten short moves with steps between them let the mouse joint drag the piece along; the
        // second that follows lets its swing die down before release.
        for (int i = 1; i <= 10; ++i) {
            board->touchMoved(spawn + (finger - spawn) * (float(i) / 10.f));
            harness->step(0.05);
        }
        harness->step(1.0);
        board->touchEnded(finger);
        harness->step(1.0);
    }
    // Counts over the whole log, so a test that opens two boards sees the sounds of both.
    int played(const std::string& sound) const
    {
        const auto& log = testsupport::audioLog();
        return int(std::count_if(log.begin(), log.end(), [&](const platform::AudioCall& c) {
            return c.kind == "playEffect" && c.path == sound;
        }));
    }
    // Builds level 1's stack: two big boxes and two small ones on the long base.
    void stackLevelOne()
    {
        // Each height is the centre of a box resting on those before it, plus a gap of 8 to fall.
        // The big boxes are 90 high and the small ones 45, so the third centre is 90 + 90 + 22.5 =
        // 202.5 above the base.
        const float baseTop = 40.f + 22.5f;
        dropAt(240.f, baseTop + 45.f + 8.f);
        dropAt(240.f, baseTop + 135.f + 8.f);
        dropAt(240.f, baseTop + 202.5f + 8.f);
        dropAt(240.f, baseTop + 247.5f + 8.f);
    }

    std::unique_ptr<testsupport::Harness> harness;
    std::unique_ptr<Game13Board> board;
    platform::Layer* layer = nullptr;
    float sx = 1, sy = 1;
};

TEST_P(Game13BoardTest, AStackThatHoldsForTheCountdownWins)
{
    open(1);
    EXPECT_EQ(board->queue().size(), 4u);
    stackLevelOne();
    // With the last piece released, the level clock stands still and the countdown is on show, yet
    // the level is not won.
    EXPECT_FALSE(board->clockRunning);
    ASSERT_NE(board->countdown(), nullptr);
    EXPECT_EQ(board->gameState, Game13Board::kPlaying);
    // The last drop already used one second after release, so this brings the total to 5.5
    // seconds, past the end of the countdown.
    harness->step(4.5);
    EXPECT_EQ(board->gameState, Game13Board::kWon);
    EXPECT_EQ(board->countdown(), nullptr);
    EXPECT_EQ(played("ef_songshou.mp3"), 4);
    EXPECT_EQ(played("ef_clear.mp3"), 1);

    // A piece reaching the floor after the win neither undoes it nor touches the gone countdown.
    b2Body* top = board->queue().at(4);
    // Box2D works in metres at 45 pixels each. The spot is left of the stack and low, so the body
    // soon falls to the floor.
    top->SetTransform(b2Vec2(100.f * sx / 45.f, 60.f * sy / 45.f), 0.f);
    // Moving a body does not wake it, and a sleeping one would hang there without falling.
    top->SetAwake(true);
    harness->step(1.0);
    EXPECT_EQ(board->gameState, Game13Board::kWon);
}

TEST_P(Game13BoardTest, APieceTouchingTheFloorLosesAndRemovesTheCountdown)
{
    open(2);
    dropAt(240.f, 120.f);
    EXPECT_EQ(board->gameState, Game13Board::kPlaying);
    dropAt(60.f, 200.f);  // beside the base
    harness->step(2.0);
    EXPECT_EQ(board->gameState, Game13Board::kLost);
    EXPECT_EQ(played("ef_wrong2.mp3"), 0);

    open(1);
    const float baseTop = 40.f + 22.5f;
    dropAt(240.f, baseTop + 45.f + 8.f);
    dropAt(240.f, baseTop + 135.f + 8.f);
    dropAt(240.f, baseTop + 202.5f + 8.f);
    // Indices start at 1, so after three drops the fourth and last piece is the current one.
    ASSERT_EQ(board->currentIndex(), 4);
    // The last piece let go over empty space: the countdown starts and the fall ends it.
    dropAt(60.f, 300.f);
    harness->step(1.0);
    EXPECT_EQ(board->gameState, Game13Board::kLost);
    EXPECT_EQ(board->countdown(), nullptr);
    // Waiting as long as a full countdown shows that the loss is not turned into a win later.
    harness->step(5.0);
    EXPECT_EQ(board->gameState, Game13Board::kLost);
}

TEST_P(Game13BoardTest, ASecondFingerDoesNotRegrabAndTheHeldPieceStaysHeldOnceOver)
{
    open(3);
    const Vec2 spawn = board->spawnPoint();
    board->touchBegan(spawn);
    b2Body* held = board->heldBody();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetType(), b2_dynamicBody);
    EXPECT_TRUE(held->IsFixedRotation());
    // A second touch on the same spot must add neither a joint nor another grab sound.
    board->touchBegan(spawn);
    EXPECT_EQ(board->heldBody(), held);
    EXPECT_EQ(board->world().GetJointCount(), 1);
    EXPECT_EQ(played("ef_gamebtn.mp3"), 1);

    board->over = true;
    // The cast holds because the world's one joint is the mouse joint of the grab. The target is
    // copied by value: GetTarget returns a reference, and comparing that with itself later would
    // prove nothing.
    const b2Vec2 target = static_cast<b2MouseJoint*>(board->world().GetJointList())->GetTarget();
    board->touchMoved(Vec2(10.f, 10.f));
    board->touchEnded(Vec2(10.f, 10.f));
    EXPECT_TRUE(board->isHolding());
    EXPECT_EQ(static_cast<b2MouseJoint*>(board->world().GetJointList())->GetTarget(), target);
    EXPECT_EQ(played("ef_songshou.mp3"), 0);
}

TEST_P(Game13BoardTest, WaitingPiecesAreHiddenAtTheCornerAndOnlyTheSpawnedOneCanBeGrabbed)
{
    open(5);
    const auto& queue = board->queue();
    // Position 1 is left out, being the piece already at the spawn point.
    for (int position = 2; position <= int(queue.size()); ++position) {
        const auto* sprite = games::physics::bodyNodeAs<platform::Sprite>(queue.at(position));
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_EQ(sprite->getTag(), Game13Board::kPieceRole);
        EXPECT_NEAR(queue.at(position)->GetPosition().x * 45.f, GetParam().width, 0.01f);
    }
    // This touch lands where the waiting pieces are parked, so a grab there would show that hidden
    // pieces can be picked up.
    board->touchBegan(Vec2(GetParam().width - 2.f, GetParam().height - 2.f));
    EXPECT_FALSE(board->isHolding());
}

TEST(Game13Levels, TableHoldsTheTwentyFourLevels)
{
    struct Expected {
        int bases;
        std::size_t pieces;
    };
    // Entry i describes level i + 1: the fifth entry, {3, 8}, says level 5 has three bases and
    // eight pieces.
    const Expected expected[24] = {{1, 4},  {1, 4},  {1, 7},  {1, 6},  {3, 8},  {2, 11}, {1, 11}, {1, 11},
                                   {1, 7},  {3, 13}, {2, 10}, {4, 13}, {1, 9},  {1, 16}, {1, 9},  {5, 12},
                                   {4, 10}, {2, 18}, {1, 14}, {2, 9},  {1, 13}, {4, 12}, {1, 12}, {2, 13}};
    const auto& levels = game13Levels();
    ASSERT_EQ(levels.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(int(levels[i].bases.size()), expected[i].bases);
        EXPECT_EQ(levels[i].queue.size(), expected[i].pieces);
        Game13ShapeSpec spec;
        for (int n : levels[i].queue)
            EXPECT_TRUE(game13ShapeSpec(n, spec)) << n;
        for (const Game13Base& base : levels[i].bases)
            EXPECT_TRUE(game13ShapeSpec(base.shapeNumber, spec)) << base.shapeNumber;
    }
    // A few rows in full.
    EXPECT_EQ(levels[11].bases[3].shapeNumber, 13);
    EXPECT_FLOAT_EQ(levels[11].bases[3].xPercent, 40.f);
    EXPECT_FLOAT_EQ(levels[11].bases[3].yPercent, 20.f);
    EXPECT_EQ(levels[19].bases[1].yPercent, 23.f);
    EXPECT_EQ(levels[17].queue[11], 14);
    Game13ShapeSpec spec;
    EXPECT_FALSE(game13ShapeSpec(20, spec));
}

TEST(Game13Levels, LevelOutsideTheTableBuildsNothing)
{
    testsupport::Harness harness;
    platform::Layer* layer = platform::Layer::create();
    // No scene holds this layer, so the test keeps its own reference until the board in the inner
    // block is gone.
    layer->retain();
    {
        Game13Board board(layer, platform::Size(480.f, 800.f));
        // Counted after construction, so that whatever the constructor adds is not mistaken for
        // the work of initGateInfo.
        const auto children = layer->getChildrenCount();
        // 0 and 25 are the nearest values on either side of the valid levels 1 to 24.
        EXPECT_FALSE(board.initGateInfo(0));
        EXPECT_FALSE(board.initGateInfo(25));
        EXPECT_EQ(layer->getChildrenCount(), children);
    }
    layer->release();
}

INSTANTIATE_TEST_SUITE_P(Windows, Game13BoardTest,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)));

}  // namespace
