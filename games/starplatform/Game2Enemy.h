#pragma once
// A standing enemy of the star platform game: a sprite on a static circle
// body that kills the hero on touch, in one of two kinds, facing left or right.

#include <box2d/box2d.h>

#include "platform/scene/Sprite.h"

namespace platform {
class Texture;
}

class Game2Enemy : public platform::Sprite {
public:
    // An enemy of `kind` (1 or 2) built from map tile `tile`, showing
    // `texture`; null when the sprite set-up fails.
    static Game2Enemy* createtEnemy(platform::Texture* texture, int kind, int tile);
    ~Game2Enemy() override;

    // Loops the kind's three frames, 0.2 s each, after stopping every action:
    // the left ones for facing 1 or 3, the right ones for 2 or 4.
    void runAnim(int facing);

    int kind = 1;
    int tile = 0;
    b2Body* body = nullptr;
    int facing = 2;

    Game2Enemy() = default;
};
