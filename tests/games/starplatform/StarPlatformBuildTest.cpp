/*
 * Drives the scene's builders with known tiles and design coordinates, then reads the result back
 * from the Box2D world and the scene tree. Expected values start as design units of a 480 x 800
 * window, are multiplied by sx() across or sy() up, and are divided by 25 where a body is measured
 * in metres. Each test opens an empty world first, so what it finds there is what it added itself.
 * The helpers boxOf and fixtures turn the world into plain numbers and a list to search.
 */
#include <cmath>

#include "games/physics/PhysicsBridge.h"
#include "games/starplatform/Game2Enemy.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "tests/games/starplatform/StarPlatformFixture.h"

namespace starplatformtest {
namespace {

// The box of a fixture as (centre x, centre y, half width, half height) in metres.
struct Box {
    float cx, cy, hx, hy;
};
// Works for polygon shapes only, since the cast is unchecked: a circle such as an enemy's must not
// be passed in. The result is the true box only while the body is not rotated.
Box boxOf(const b2Fixture* fixture)
{
    const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
    b2AABB box;
    shape->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    const float r = shape->m_radius;
    // Box2D widens a polygon's bounds by its skin radius on each side. The centre is not moved by
    // that, but the half sizes have to give the radius back.
    return {(box.lowerBound.x + box.upperBound.x) / 2, (box.lowerBound.y + box.upperBound.y) / 2,
            (box.upperBound.x - box.lowerBound.x) / 2 - r, (box.upperBound.y - box.lowerBound.y) / 2 - r};
}

// Every fixture of the world, in no particular order.
std::vector<b2Fixture*> fixtures(b2World& world)
{
    std::vector<b2Fixture*> all;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            all.push_back(f);
    return all;
}

TEST_P(StarPlatform, RoadsAreSolidFrictionlessBoxesGroupedByTileAndJoinedAlongARow)
{
    open(kEmptyLevel);
    // The top-left cell of a 20-row map has its corner at design (0, 475).
    game().addRoad(4, 0.f, 475.f, 25.f, 25.f);
    // Touches the tile 4 cell before it, yet must not join it, because the two tiles belong to
    // different groups.
    game().addRoad(5, 25.f, 475.f, 25.f, 25.f);
    game().addRoad(5, 50.f, 475.f, 25.f, 25.f);
    // Leaves the cell from 75 to 100 empty, so this one starts a fixture of its own: four cells
    // give three fixtures.
    game().addRoad(5, 100.f, 475.f, 25.f, 25.f);
    auto all = fixtures(*game().physicsWorld());
    ASSERT_EQ(all.size(), 3u);
    struct Expect {
        int group;
        float left, right;
    };
    const std::vector<Expect> expected = {{5, 0.f, 25.f}, {1, 25.f, 75.f}, {1, 100.f, 125.f}};
    for (const Expect& e : expected) {
        bool found = false;
        for (b2Fixture* f : all) {
            const Box box = boxOf(f);
            // Fixtures come in no set order, so each expectation finds its own by centre. The
            // joined pair from 25 to 75 has its centre at 50, which is 2 m times sx.
            if (std::fabs(box.cx - (e.left + e.right) / 2 * sx() / 25.f) > 1e-3f)
                continue;
            found = true;
            EXPECT_EQ(games::physics::groupOf(f), e.group);
            EXPECT_FALSE(f->IsSensor());
            EXPECT_FLOAT_EQ(f->GetFriction(), 0.f);
            EXPECT_NEAR(box.cy, 487.5f * sy() / 25.f, 1e-3f);
            EXPECT_NEAR(box.hx, (e.right - e.left) / 2 * sx() / 25.f, 1e-3f);
            EXPECT_NEAR(box.hy, 0.5f * sy(), 1e-3f);
            EXPECT_EQ(f->GetBody()->GetType(), b2_staticBody);
        }
        // Without this an expectation that matched no fixture would pass unchecked.
        EXPECT_TRUE(found) << e.left;
    }
    // Each cell keeps its own picture, centred on the cell.
    platform::Node* first = nullptr;
    for (platform::Sprite* sprite : harness().findNodes<platform::Sprite>())
        if (sprite->getTexture() == platform::TextureCache::getInstance()->getTextureForKey("game2_road_4.png"))
            first = sprite;
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->getPositionX(), 12.5f * sx(), 1e-3f);
    EXPECT_NEAR(first->getPositionY(), 487.5f * sy(), 1e-3f);
}

TEST_P(StarPlatform, BodiesFollowTheWindowFactors)
{
    open(kEmptyLevel);
    EXPECT_NEAR(game().physicsWorld()->GetGravity().y, -10.f * sy(), 1e-4f);
    game().addHero(0.f, 0.f, 84.f, 64.f);
    const Box heroBox = boxOf(hero().body->GetFixtureList());
    // The hero's box is 65% of its picture: 84 / 2 / 25 = 1.68 m, times 0.65 is 1.092, and 64 / 2
    // / 25 = 1.28 m, times 0.65 is 0.832. It stays centred on the picture.
    EXPECT_NEAR(heroBox.hx, 1.092f * sx(), 1e-3f);
    EXPECT_NEAR(heroBox.hy, 0.832f * sy(), 1e-3f);
    EXPECT_NEAR(heroBox.cx, 42.f * sx() / 25.f, 1e-3f);
    EXPECT_NEAR(heroBox.cy, 32.f * sy() / 25.f, 1e-3f);
    EXPECT_EQ(games::physics::groupOf(hero().body->GetFixtureList()), GameSence2::kGroupHero);
    EXPECT_TRUE(hero().body->IsBullet());

    game().addStar(100.f, 100.f, 36.f, 36.f);
    game().addEnemy(6, 200.f, 0.f);
    game().addEnemy(12, 300.f, 0.f);
    int stars = 0;
    for (b2Fixture* f : fixtures(*game().physicsWorld())) {
        const int group = games::physics::groupOf(f);
        if (group == GameSence2::kGroupStar) {
            ++stars;
            EXPECT_TRUE(f->IsSensor());
            // A star's box is as large as its picture: 36 / 2 / 25 = 0.72 m.
            EXPECT_NEAR(boxOf(f).hx, 0.72f * sx(), 1e-3f);
            EXPECT_NEAR(boxOf(f).hy, 0.72f * sy(), 1e-3f);
        }
        if (group == GameSence2::kGroupEnemy) {
            auto* enemy = games::physics::bodyNodeAs<Game2Enemy>(f->GetBody());
            ASSERT_NE(enemy, nullptr);
            // A circle has one radius and cannot follow two window factors, so it is taken from
            // the scaled width plus the scaled height. Kind 2 gives 0.175 * (3.2 + 1.72) = 0.861 m
            // at 480 x 800 and 0.175 * (4 + 1.935) = 1.039 m at 600 x 900.
            const float expected =
                enemy->kind == 1 ? 0.14f * (4.f * sx() + 3.36f * sy()) : 0.175f * (3.2f * sx() + 1.72f * sy());
            EXPECT_NEAR(f->GetShape()->m_radius, expected, 1e-4f);
        }
    }
    EXPECT_EQ(stars, 1);
}

TEST_P(StarPlatform, EnemyTilesGiveKindAndFacing)
{
    struct Case {
        int tile;
        int kind;
        int facing;
        const char* firstFrame;
        float cx, cy;
    };
    // The centres are half the drawn size, because the cell corner is at (0, 0): kind 1 is 70 x
    // 58.8 and kind 2 is 80 x 43.
    const std::vector<Case> cases = {
        {6, 1, 1, "game2_enemy1_left_1.png", 35.f, 29.4f},
        {11, 1, 2, "game2_enemy1_right_1.png", 35.f, 29.4f},
        {7, 2, 1, "game2_enemy2_left_1.png", 40.f, 21.5f},
        {12, 2, 2, "game2_enemy2_right_1.png", 40.f, 21.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // A fresh world for each case keeps the enemy of the case before out of the count below.
        open(kEmptyLevel);
        game().addEnemy(c.tile, 0.f, 0.f);
        auto enemies = harness().findNodes<Game2Enemy>();
        ASSERT_EQ(enemies.size(), 1u);
        EXPECT_EQ(enemies[0]->kind, c.kind);
        EXPECT_EQ(enemies[0]->facing, c.facing);
        EXPECT_NEAR(enemies[0]->getPositionX(), c.cx * sx(), 1e-3f);
        EXPECT_NEAR(enemies[0]->getPositionY(), c.cy * sy(), 1e-3f);
        harness().step(0.05);
        EXPECT_EQ(enemies[0]->getTexture(), platform::TextureCache::getInstance()->getTextureForKey(c.firstFrame));
        EXPECT_EQ(enemies[0]->body->GetType(), b2_staticBody);
    }
}

}  // namespace
}  // namespace starplatformtest
