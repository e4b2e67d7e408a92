/*
 * Ties Box2D bodies to scene nodes and lets a finger drag a body. The link is a plain pointer in
 * the body's user data that owns nothing, so it has to be cleared or the body destroyed before the
 * node goes. The sync functions copy from body to node, never back, and so belong after the
 * world's step.
 */
#include "games/physics/PhysicsBridge.h"

#include <cstdint>

namespace games::physics {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void setBodyNode(b2Body* body, platform::Node* node)
{
    if (body)
        body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(node);
}

platform::Node* bodyNode(const b2Body* body)
{
    if (!body)
        return nullptr;
    return reinterpret_cast<platform::Node*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void syncNodeToBody(const b2Body& body, float pixelsPerMetre)
{
    platform::Node* node = bodyNode(&body);
    if (!node)
        return;
    const b2Vec2& position = body.GetPosition();
    node->setPosition(position.x * pixelsPerMetre, position.y * pixelsPerMetre);
    // Half a radian becomes about -28.65 degrees.
    node->setRotation(body.GetAngle() * -kDegreesPerRadian);
}

void syncNodesToBodies(b2World& world, float pixelsPerMetre)
{
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        syncNodeToBody(*body, pixelsPerMetre);
}

b2Fixture* addEdge(b2Body* body, const b2Vec2& a, const b2Vec2& b)
{
    if (!body)
        return nullptr;
    b2EdgeShape edge;
    // The shape may live on the stack because Box2D copies it into the fixture.
    edge.SetTwoSided(a, b);
    return body->CreateFixture(&edge, 0.f);
}

// Edge fixtures have no inside, so a body made just of edges holds no point.
bool bodyContains(const b2Body* body, const b2Vec2& point)
{
    if (!body)
        return false;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (fixture->TestPoint(point))
            return true;
    return false;
}

bool ShapeDrag::grab(b2World& world, b2Body* body, const b2Vec2& touch)
{
    if (m_joint || !body)
        return false;
    // Creating bodies or changing their type is forbidden while the world steps, so grab has to be
    // called between steps.
    body->SetType(b2_dynamicBody);

    b2BodyDef anchorDef;
    b2Body* anchor = world.CreateBody(&anchorDef);

    b2MouseJointDef def;
    def.bodyA = anchor;
    def.bodyB = body;
    def.collideConnected = true;
    def.target = touch;
    def.maxForce = kMaxForce;
    // The spring follows the held body's mass, which exists only now that it is dynamic.
    b2LinearStiffness(def.stiffness, def.damping, kFrequencyHz, kDampingRatio, anchor, body);
    m_joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    m_world = &world;
    m_body = body;
    return true;
}

void ShapeDrag::moveTo(const b2Vec2& target)
{
    if (m_joint)
        m_joint->SetTarget(target);
}

// Has to be called while the world and the held body still exist. The body stays dynamic and falls
// on by itself.
b2Body* ShapeDrag::release()
{
    if (!m_joint)
        return nullptr;
    b2Body* body = m_body;
    body->SetFixedRotation(false);
    m_world->DestroyJoint(m_joint);
    m_joint = nullptr;
    m_body = nullptr;
    return body;
}

}  // namespace games::physics
