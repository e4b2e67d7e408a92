/*
 * Checks the helpers that tie Box2D bodies to scene nodes, against real Box2D worlds stepped by
 * hand. The cases cover a body's node and how it follows the body, static edges that stop bodies
 * from either side, and dragging a shape by a mouse joint. Each world is local to its test or
 * pass, so bodies and joints end with it and nothing is shared.
 */
#include "games/physics/PhysicsBridge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Sprite.h"

namespace {

using games::physics::ShapeDrag;

struct World {
    b2World world{b2Vec2(0.f, -10.f)};

    // Adds a square of side 2 x half with density 1, so half = 0.5 gives a dynamic body of mass 1.
    // The world owns the body.
    b2Body* box(b2BodyType type, const b2Vec2& at, float half, bool fixedRotation = true)
    {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.fixedRotation = fixedRotation;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(half, half);
        body->CreateFixture(&shape, 1.f);
        return body;
    }
    int bodyCount() const { return world.GetBodyCount(); }
};

TEST(PhysicsBridge, NodeIsTheBodysUserDataAndFollowsIt)
{
    World w;
    b2Body* body = w.box(b2_dynamicBody, b2Vec2(2.f, 3.f), 0.5f);
    b2Body* bare = w.box(b2_staticBody, b2Vec2(0.f, 0.f), 0.5f);
    platform::Sprite* sprite = platform::Sprite::create();
    sprite->retain();
    games::physics::setBodyNode(body, sprite);
    EXPECT_EQ(games::physics::bodyNode(body), sprite);
    EXPECT_EQ(games::physics::bodyNodeAs<platform::Sprite>(body), sprite);
    EXPECT_EQ(games::physics::bodyNode(bare), nullptr);
    EXPECT_EQ(games::physics::bodyNode(nullptr), nullptr);

    body->SetTransform(b2Vec2(2.f, 3.f), float(M_PI) / 2.f);
    games::physics::syncNodesToBodies(w.world, 40.f);
    // At 40 pixels per metre, (2, 3) becomes (80, 120).
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 80.f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 120.f);
    // Box2D turns counter-clockwise; the screen turns clockwise.
    EXPECT_NEAR(sprite->getRotation(), -90.f, 1e-3f);
    sprite->release();
}

TEST(PhysicsBridge, EdgeStopsBodiesFromBothSides)
{
    for (float startY : {2.f, -2.f}) {
        SCOPED_TRACE(startY);
        World w;
        // Gravity is turned over for the lower start, so both bodies fall towards the edge, one
        // from above and one from below.
        w.world.SetGravity(b2Vec2(0.f, startY > 0 ? -10.f : 10.f));
        b2BodyDef groundDef;
        b2Body* ground = w.world.CreateBody(&groundDef);
        b2Fixture* edge = games::physics::addEdge(ground, b2Vec2(-5.f, 0.f), b2Vec2(5.f, 0.f));
        ASSERT_NE(edge, nullptr);
        EXPECT_FLOAT_EQ(edge->GetDensity(), 0.f);
        EXPECT_FLOAT_EQ(edge->GetFriction(), 0.2f);
        EXPECT_EQ(games::physics::groupOf(edge), 0);
        b2Body* body = w.box(b2_dynamicBody, b2Vec2(0.f, startY), 0.25f);
        // 200 steps of 0.025 s are 5 s, while the fall of 1.75 m takes about 0.6 s, so the body
        // has long come to rest, its centre half a side (0.25) from the edge.
        for (int i = 0; i < 200; ++i)
            w.world.Step(0.025f, 8, 3);
        EXPECT_NEAR(std::fabs(body->GetPosition().y), 0.25f, 0.02f);
    }
}

TEST(PhysicsBridge, DragTurnsTheShapeDynamicAndPullsItLikeAFiveHertzSpring)
{
    World w;
    b2Body* shape = w.box(b2_staticBody, b2Vec2(1.f, 1.f), 0.5f);
    EXPECT_TRUE(games::physics::bodyContains(shape, b2Vec2(1.2f, 0.8f)));
    EXPECT_FALSE(games::physics::bodyContains(shape, b2Vec2(2.f, 1.f)));
    const int bodiesBefore = w.bodyCount();

    ShapeDrag drag;
    ASSERT_TRUE(drag.grab(w.world, shape, b2Vec2(1.f, 1.f)));
    EXPECT_EQ(shape->GetType(), b2_dynamicBody);
    EXPECT_TRUE(shape->IsFixedRotation());
    // The extra body is the joint's anchor: static and without fixtures, so nothing can collide
    // with it.
    EXPECT_EQ(w.bodyCount(), bodiesBefore + 1);
    b2MouseJoint* joint = drag.joint();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetBodyA()->GetType(), b2_staticBody);
    EXPECT_EQ(joint->GetBodyA()->GetFixtureList(), nullptr);
    EXPECT_TRUE(joint->GetCollideConnected());
    // Read after the grab, because Box2D gives a static body no mass.
    const float mass = shape->GetMass();
    ASSERT_GT(mass, 0.f);
    // Angular frequency of 5 Hz, about 31.4. With mass 1 the stiffness is about 987 and the
    // damping, at ratio 0.7, about 44.
    const float omega = 2.f * float(M_PI) * 5.f;
    EXPECT_NEAR(joint->GetStiffness(), mass * omega * omega, 1e-3f * mass * omega * omega);
    EXPECT_NEAR(joint->GetDamping(), 2.f * mass * 0.7f * omega, 1e-3f * mass * omega);

    // A second finger does not grab again.
    b2Body* other = w.box(b2_staticBody, b2Vec2(4.f, 1.f), 0.5f);
    EXPECT_FALSE(drag.grab(w.world, other, b2Vec2(4.f, 1.f)));
    EXPECT_EQ(other->GetType(), b2_staticBody);

    drag.moveTo(b2Vec2(3.f, 4.f));
    // Two seconds are ten periods of the spring, enough to settle. Gravity would stretch it by
    // only 10 / 987, about 0.01 m, well inside the tolerance.
    for (int i = 0; i < 80; ++i)
        w.world.Step(0.025f, 8, 3);
    EXPECT_NEAR(shape->GetPosition().x, 3.f, 0.05f);
    EXPECT_NEAR(shape->GetPosition().y, 4.f, 0.05f);

    EXPECT_EQ(drag.release(), shape);
    EXPECT_FALSE(drag.isHolding());
    EXPECT_FALSE(shape->IsFixedRotation());
    EXPECT_EQ(w.world.GetJointCount(), 0);
    // The two extra bodies are the anchor and `other`.
    EXPECT_EQ(w.bodyCount(), bodiesBefore + 2);  // the anchor stays
    // Releasing with nothing held is allowed and returns null.
    EXPECT_EQ(drag.release(), nullptr);
}

}  // namespace
