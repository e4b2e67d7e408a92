#pragma once
// The walking hero of the command maze game: a sprite with a two-picture
// walking animation per direction (1 left, 2 right, 3 up, 4 down).

#include "platform/scene/Sprite.h"

namespace platform {
class Texture;
}

class Game636Hero : public platform::Sprite {
public:
    // A hero showing `texture`; null when the sprite set-up fails.
    static Game636Hero* createtHero(platform::Texture* texture);
    ~Game636Hero() override = default;
    // Stops every action of the hero, then walks in `direction` forever (0.25 s
    // a picture, the picture before it restored when stopped); a direction
    // outside 1 to 4 gives an animation without pictures.
    void runAnim(int direction);
    // Marks the hero dead and hides it.
    void die();
    bool isDead() const { return dead; }

private:
    bool dead = false;
};
