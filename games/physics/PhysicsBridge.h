#pragma once
// What the physics games share on top of Box2D: a body's user data is its
// sprite, each tick places sprites where their bodies are, boundary edges,
// and the drag of a shape by a mouse joint. Box2D is called directly
// everywhere else. Nothing here fails; a null body or node is ignored.

#include <box2d/box2d.h>

#include "platform/scene/Node.h"

namespace games::physics {

// Makes `node` the user data of `body` (held through userData.pointer).
void setBodyNode(b2Body* body, platform::Node* node);
// The node stored by setBodyNode, or null.
platform::Node* bodyNode(const b2Body* body);
// The node of a fixture's body as T, or null when there is none or it is no T.
template <class T>
T* bodyNodeAs(const b2Body* body)
{
    return dynamic_cast<T*>(bodyNode(body));
}

// Puts the body's node at the body's position times `pixelsPerMetre` and
// turns it to minus the body's angle in degrees (screen rotation is clockwise).
void syncNodeToBody(const b2Body& body, float pixelsPerMetre);
// syncNodeToBody for every body of the world that has a node.
void syncNodesToBodies(b2World& world, float pixelsPerMetre);

// Adds a two-sided edge fixture (density 0, otherwise Box2D's defaults:
// friction 0.2, no restitution, group 0) from a to b, in metres.
b2Fixture* addEdge(b2Body* body, const b2Vec2& a, const b2Vec2& b);

// The group index of a fixture's filter.
inline int groupOf(const b2Fixture* fixture)
{
    return fixture->GetFilterData().groupIndex;
}
// Whether any fixture of the body holds the point (metres).
bool bodyContains(const b2Body* body, const b2Vec2& point);

// A shape held by a finger: the grabbed body turns dynamic (keeping its fixed
// rotation) and a mouse joint from a fresh fixture-less static anchor at the
// world origin pulls it towards a target. The joint is tuned as a 5 Hz spring
// with damping ratio 0.7 for the body's mass once dynamic, with an unlimited
// force. Letting go frees the rotation and destroys the joint; the anchor
// stays in the world, touching nothing, until the world goes.
class ShapeDrag {
public:
    static constexpr float kFrequencyHz = 5.f;
    static constexpr float kDampingRatio = 0.7f;
    static constexpr float kMaxForce = 18446744073709551616.f;  // 2^64

    // Grabs `body` with the joint's first target at `touch`; false (nothing
    // changes) when a shape is already held or the body is null.
    bool grab(b2World& world, b2Body* body, const b2Vec2& touch);
    // Moves the target; nothing when no shape is held.
    void moveTo(const b2Vec2& target);
    // Lets go; returns the body that was held, or null.
    b2Body* release();
    bool isHolding() const { return m_joint != nullptr; }
    b2Body* heldBody() const { return m_body; }
    b2MouseJoint* joint() const { return m_joint; }

private:
    b2World* m_world = nullptr;
    b2Body* m_body = nullptr;
    b2MouseJoint* m_joint = nullptr;
};

}  // namespace games::physics
