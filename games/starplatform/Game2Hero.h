#pragma once
// The star platform game's hero: a sprite whose dynamic body is pushed by
// the four direction buttons, and the level's game state that the level clock
// reads.

#include <box2d/box2d.h>

#include "games/PlayState.h"

#include "platform/scene/Sprite.h"

namespace platform {
class Texture;
}

class Game2Hero : public platform::Sprite {
public:
    // The play states under the names the hero uses.
    using enum PlayState;

    // A hero showing `texture`; null when the sprite set-up fails.
    static Game2Hero* createtHero(platform::Texture* texture);
    ~Game2Hero() override;

    // Loops the four walking frames, 0.25 s each, after stopping every action.
    void runAnim();
    // One impulse at the body's centre, waking it; nothing unless the body is
    // dynamic. Sideways and down push by sx, up by 7 x sy.
    void moveToLeft();
    void moveToRight();
    void moveToUp();
    void moveToDown();
    // Sets the body's velocity to zero.
    void stopMove();
    // Lost: the state, the body stopped (it goes on falling), the sprite hidden.
    void die();

    PlayState gameState = kPlaying;
    float horizontalImpulse = 0.f;
    float upImpulse = 0.f;
    b2Body* body = nullptr;

    Game2Hero() = default;

private:
    void push(const b2Vec2& impulse);
};
