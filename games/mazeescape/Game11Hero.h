#pragma once
// The maze-escape hero: a sprite with its game state, its body and the
// direction held on the hold buttons; it walks at 2.2 window-heights-per-800
// metres per second along one axis at a time.

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "games/PlayState.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Texture;
}

// Plays `frames` on the sprite forever, `delay` seconds each, after stopping
// what it ran; stopping it brings back the picture it showed before.
void game11RunWalkingFrames(platform::Sprite* sprite, const std::vector<std::string>& frames, float delay);

class Game11Hero : public platform::Sprite {
public:
    // The play states under the names the board uses.
    using enum PlayState;
    // Held directions.
    static constexpr int kNone = 0, kLeft = 1, kRight = 2, kUp = 3, kDown = 4;

    // A hero still playing with nothing held; null when the texture cannot make a sprite.
    static Game11Hero* createtHero(platform::Texture* texture, float sy);

    // The walking frames of a direction (1 left, 2 right, 3 up, 4 down).
    void runAnim(int direction);
    void moveToLeft();
    void moveToRight();
    void moveToUp();
    void moveToDown();
    void stopMove();
    // Lost: stands still and hides; the body stays.
    void die();

    PlayState gameState = kPlaying;
    float speed = 2.2f;
    float lowerBand = 2.1f;
    float upperBand = 2.3f;
    b2Body* body = nullptr;
    int heldDirection = kNone;

private:
    // Sets (x, y) unless the hero already walks that way within the band.
    void walk(float dirX, float dirY);
};
