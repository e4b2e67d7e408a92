/*
 * Plays small packing levels written on the fly: each test writes a text map to a file, loads it
 * into a board, then works the board through touches and stepped time. Loading starts the board
 * and schedules its physics on the layer, so nothing falls or counts down until the harness steps.
 * The tests then check the outcome, the sounds played, and the size, angle and outline of the
 * shapes' bodies. Each one runs at two window sizes, so expected lengths carry the x or y scale.
 */
#include "games/packing/Game24Board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "games/packing/Game24Hero.h"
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

// A 12 x 20 map (one window at 480 x 800): '#' base tiles, digits and
// letters shape numbers, '=' the target row.
struct Level {
    std::vector<std::string> bases, shapes, targets;
};

// The character stands for the shape number itself, so 'c' gives shape 12, which has no picture in
// the preview and takes the default box.
const std::map<char, int> kShapeLegend = {{'1', 1}, {'2', 2}, {'3', 3}, {'4', 4},  {'5', 5}, {'6', 6},
                                          {'7', 7}, {'8', 8}, {'9', 9}, {'a', 10}, {'c', 12}};

// Row 0 is the top of the map and 19 the bottom; `row` must stay within them, as the index is not
// checked. With 40-unit tiles, row 17 spans design heights 80 to 120.
std::vector<std::string> rowsWith(int row, const std::string& text)
{
    std::vector<std::string> grid(20, std::string(12, '.'));
    grid[row] = text;
    return grid;
}

class Game24BoardTest : public testsupport::BoardFixture<Game24Board> {
protected:
    bool open(const Level& level)
    {
        const std::string path = harness->writableDir() + "level.tmx";
        testsupport::TmxText(12, 20)
            .layer("bases", level.bases, {{'#', 40}})
            .layer("shapes", level.shapes, kShapeLegend)
            .layer("targets", level.targets, {{'=', 41}})
            .write(path);
        placeBoard();
        if (!board->load(platform::TileMap::create(path)))
            return false;
        board->running = true;
        board->showNext();
        // Physics runs on the layer's schedule, so a step of 0.05 s spans two periods of it.
        layer->schedule([this](float) { board->update4Physics(); }, 0.025f, "physics");
        return true;
    }
    Vec2 design(float x, float y) const { return Vec2(x * sx, y * sy); }
    // Grabs the shape at the spawn point, pulls it so that it hangs over
    // design x `toX` at height `toY`, waits and lets go.
    void dropAt(float toX, float toY)
    {
        const Vec2 spawn = board->spawnPoint();
        board->touchBegan(spawn);
        ASSERT_TRUE(board->isHolding());
        // A held shape hangs 128 design units above the finger, so the finger aims that much
        // lower: for a shape at 150 it goes to 22.
        const Vec2 finger = design(toX, toY - 128.f);
        // Ten short moves with time between them let the body follow the finger, and the full
        // second afterwards lets it stop swinging before release.
        for (int i = 1; i <= 10; ++i) {
            board->touchMoved(spawn + (finger - spawn) * (float(i) / 10.f));
            harness->step(0.05);
        }
        harness->step(1.0);
        board->touchEnded(finger);
    }
};

// Columns 4 to 7 of the bottom row: a platform from design x 160 to 320 with its top at 40, and
// open floor on both sides.
const std::string kBaseRow = "....####....";

TEST_P(Game24BoardTest, ShapesLetGoOntoTheBasesBelowTheLineWinAfterTheCountdown)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "55.........."), rowsWith(8, "============")}));
    EXPECT_EQ(board->queue().size(), 2u);
    dropAt(220.f, 150.f);
    // The index counts from 1, so letting go of the first shape moves on to the second.
    EXPECT_EQ(board->currentIndex(), 2);
    dropAt(260.f, 150.f);
    ASSERT_NE(board->countdown(), nullptr);
    EXPECT_EQ(played("ef_clear.mp3"), 1);
    // The verdict falls between 4.5 and 5.5 s after the last release: still playing at the first
    // check, won at the second.
    harness->step(4.5);
    EXPECT_EQ(board->gameState, Game24Board::kPlaying);
    harness->step(1.0);
    EXPECT_EQ(board->gameState, Game24Board::kWon);
    EXPECT_EQ(played("ef_xiaochu.mp3"), 1);
    // Both undersides at 40 mean that the two shapes stand side by side on the platform, neither
    // on top of the other.
    for (const auto& [n, hero] : board->queue())
        EXPECT_NEAR(hero->getBoundingBox().getMinY(), 40.f * sy, 2.f * sy) << n;
}

TEST_P(Game24BoardTest, AShapeReachingTheLineLoses)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "3..........."), rowsWith(17, "============")}));
    dropAt(240.f, 250.f);
    harness->step(5.5);
    EXPECT_TRUE(board->isHeroContactTarget());
    EXPECT_EQ(board->gameState, Game24Board::kLost);
    EXPECT_EQ(played("ef_wrong2.mp3"), 1);
}

TEST_P(Game24BoardTest, AShapeDroppedToTheFloorLosesAndSuppressesTheVerdict)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "5..........."), rowsWith(5, "============")}));
    // x 60 lies left of the platform's edge at 160, so the shape misses it and lands on the floor.
    dropAt(60.f, 300.f);
    ASSERT_NE(board->countdown(), nullptr);
    harness->step(2.0);
    EXPECT_EQ(board->gameState, Game24Board::kLost);
    EXPECT_EQ(played("ef_pwood.mp3"), 1);
    EXPECT_FALSE(board->countdown()->isVisible());
    // Seven seconds in all since release, well past the moment when the countdown would have given
    // its verdict, so silence here shows it was called off.
    harness->step(5.0);
    EXPECT_EQ(played("ef_xiaochu.mp3") + played("ef_wrong2.mp3"), 0);
}

TEST_P(Game24BoardTest, ALevelWithoutTargetLineWins)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "5..........."), rowsWith(0, "")}));
    EXPECT_EQ(board->targetLine(), nullptr);
    dropAt(240.f, 150.f);
    harness->step(5.5);
    EXPECT_EQ(board->gameState, Game24Board::kWon);
}

TEST_P(Game24BoardTest, MapMissingALayerIsRefused)
{
    const std::string path = harness->writableDir() + "broken.tmx";
    testsupport::TmxText(12, 20).layer("bases", rowsWith(19, kBaseRow), {{'#', 40}}).write(path);
    platform::Layer* bare = platform::Layer::create();
    Game24Board broken(bare, GetParam());
    EXPECT_FALSE(broken.load(platform::TileMap::create(path)));
    EXPECT_FALSE(broken.load(nullptr));
}

TEST_P(Game24BoardTest, SteppedBlockIsThePentagonHull)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "6..........."), rowsWith(5, "============")}));
    const auto* polygon = static_cast<const b2PolygonShape*>(board->queue().at(1)->body->GetFixtureList()->GetShape());
    const float w = 200.f * sx * 0.8f * 0.98f / 40.f, h = 100.f * sy * 0.8f * 0.98f / 40.f;
    // Box2D starts a hull at its rightmost point, the lower one on a tie, and goes
    // counter-clockwise, so the vertices can be compared by index. The slope from (-w/2, 0) to
    // (w/4, h/2) stands at h/6 over x = -w/4, which puts the point at h/16 tested below inside the
    // hull.
    const b2Vec2 expected[5] = {{w / 2, -h / 2}, {w / 2, h / 2}, {w / 4, h / 2}, {-w / 2, 0}, {-w / 2, -h / 2}};
    ASSERT_EQ(polygon->m_count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(polygon->m_vertices[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(polygon->m_vertices[i].y, expected[i].y, 1e-4f) << i;
    }
    // The notch is filled: a point above the lower left, under the slope, is inside.
    EXPECT_TRUE(games::physics::bodyContains(board->queue().at(1)->body,
                                             board->queue().at(1)->body->GetWorldPoint(b2Vec2(-w / 4, h / 16))));
}

TEST_P(Game24BoardTest, TurnedShapeHasATurnedBoundingBoxAndHiddenTurnControlDoesNotReact)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "2..........."), rowsWith(5, "============")}));
    Game24Hero* shape = board->currentShape();
    const Vec2 turnAt = board->turnControl()->getPosition();
    board->touchBegan(turnAt);
    EXPECT_EQ(shape->facing, 2);
    // Body angles grow counter-clockwise in radians and node rotation clockwise in degrees, hence
    // -pi/2 here and +90 for the sprite after a step.
    EXPECT_NEAR(shape->body->GetAngle(), -M_PI / 2, 1e-5);
    harness->step(0.05);
    EXPECT_NEAR(shape->getRotation(), 90.f, 1e-3f);
    const platform::Rect box = shape->getBoundingBox();
    // The sides swap but keep the scale of the axis they were made on: at 600 x 900 the 100 side
    // gives 100 * 0.8 * 1.125 = 90 across.
    EXPECT_NEAR(box.size.width, 100.f * 0.8f * sy, 0.5f);
    EXPECT_NEAR(box.size.height, 50.f * 0.8f * sx, 0.5f);
    // Three more touches complete the circle of four facings, back to 1.
    for (int i = 0; i < 3; ++i)
        board->touchBegan(turnAt);
    EXPECT_EQ(shape->facing, 1);
    EXPECT_EQ(played("ef_turn.mp3"), 4);

    dropAt(240.f, 200.f);
    EXPECT_FALSE(board->turnControl()->isVisible());
    board->touchBegan(turnAt);
    EXPECT_EQ(played("ef_turn.mp3"), 4);
}

TEST_P(Game24BoardTest, UnknownShapeNumberIsTheDefaultBoxAndPreviewShowsTheQueue)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "5c2........."), rowsWith(5, "============")}));
    const Game24Hero* odd = board->queue().at(2);
    EXPECT_EQ(odd->shapeNumber, 12);
    b2AABB box;
    odd->body->GetFixtureList()->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    // A polygon's AABB is widened by b2_polygonRadius on every side, so two radii come off each
    // extent.
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x - 2 * b2_polygonRadius, 100.f * sx * 0.8f * 0.98f / 40.f, 1e-3f);
    EXPECT_NEAR(box.upperBound.y - box.lowerBound.y - 2 * b2_polygonRadius, 200.f * sy * 0.8f * 0.98f / 40.f, 1e-3f);
    EXPECT_GT(odd->getContentSize().width, 0.f);
    // Slot 1 shows the next shape (12 has no preview of its own), slot 2 shape 2.
    EXPECT_GT(board->previewSlot(2)->getContentSize().width, 0.f);
    EXPECT_NEAR(board->previewSlot(1)->getPositionX(), GetParam().width * 0.9f, 0.01f);
}

TEST_P(Game24BoardTest, ATouchOutsideTheShapeDoesNotGrabItEvenSlidingOntoIt)
{
    ASSERT_TRUE(open({rowsWith(19, kBaseRow), rowsWith(0, "4..........."), rowsWith(5, "============")}));
    const Vec2 spawn = board->spawnPoint();
    // The touch begins 100 design units above the shape; only where it begins decides the grab,
    // and letting go without one leaves the index at 1.
    board->touchBegan(spawn + Vec2(0, 100.f * sy));
    board->touchMoved(spawn);
    EXPECT_FALSE(board->isHolding());
    board->touchEnded(spawn);
    EXPECT_EQ(board->currentIndex(), 1);
}

// At 480 x 800 both scales are 1; at 600 x 900 they are 1.25 and 1.125, so a mix-up of the axes
// shows only there.
INSTANTIATE_TEST_SUITE_P(Windows, Game24BoardTest,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)));

}  // namespace
