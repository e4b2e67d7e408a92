#pragma once
// A maze-escape enemy: one of seven kinds walking straight in one of eight
// directions, reversing on walls and exits and re-aimed by turn tiles.

#include <box2d/box2d.h>

#include "platform/scene/Sprite.h"

namespace platform {
class Texture;
}

// A row of the enemy kind table (sizes in design units).
struct Game11EnemyKind {
    float width, height, scale, radiusFactor, speed;  // speed in metres per second before sy
    int walkingFrames;
};

class Game11Enemy : public platform::Sprite {
public:
    static constexpr int kKinds = 7;
    static constexpr int kDirections = 8;

    // The row of kind 1 to 7; false for any other kind.
    static bool kindSpec(int kind, Game11EnemyKind& spec);
    // The reverse of direction 1 to 8, 0 for any other.
    static int reverseOf(int direction);
    // The velocity of a direction at speed s ((0, 0) outside 1 to 8).
    static b2Vec2 velocityOf(int direction, float s);

    // An enemy of a valid kind and direction; null for a kind outside 1 to 7, a
    // direction outside 1 to 8 or a texture that cannot make a sprite.
    static Game11Enemy* createtEnemy(platform::Texture* texture, int kind, int direction, float sy);

    void runAnim();
    void moveToLeft() { moveTo(1); }
    void moveToRight() { moveTo(2); }
    void moveToUp() { moveTo(3); }
    void moveToDown() { moveTo(4); }
    void moveToLeftUp() { moveTo(5); }
    void moveToLeftDown() { moveTo(6); }
    void moveToRightUp() { moveTo(7); }
    void moveToRightDown() { moveTo(8); }
    // Takes direction 1 to 8 and its velocity.
    void moveTo(int newDirection);
    // Reverses, at most once in the physics step numbered `step`: two wall
    // tiles met at their seam in one step must not turn it back twice.
    void turnBack(unsigned step);

    int kind = 1;
    b2Body* body = nullptr;
    bool canMove = false;
    int direction = 1;
    float speed = 0.f;

private:
    unsigned m_lastTurnStep = 0;
    bool m_turned = false;
};
