#pragma once
// One shape of the shape-packing game: a sprite with its shape number, kind,
// quarter-turn facing and body. Its size comes from the shape table.

#include <box2d/box2d.h>

#include "platform/scene/Sprite.h"

namespace platform {
class Texture;
}

// Kinds of the shape table.
enum class Game24ShapeKind { Box = 1, Circle = 2, Triangle = 3, Step = 4 };

// A row of the shape table: width and height in design units at facing 1.
struct Game24ShapeSpec {
    Game24ShapeKind kind;
    float width;
    float height;
};

// The row for a shape number; numbers outside the table give the 100 x 200 box.
Game24ShapeSpec game24ShapeSpec(int shapeNumber);

class Game24Hero : public platform::Sprite {
public:
    // A shape with facing 1, not placed; null when the texture cannot make a sprite.
    static Game24Hero* createtHero(platform::Texture* texture, int shapeNumber, Game24ShapeKind kind);

    // One quarter turn clockwise on screen (facing 1 -> 2 -> 3 -> 4 -> 1).
    void turn();
    // The body angle of a facing (1 to 4).
    static float angleOfFacing(int facing);

    int shapeNumber = 0;
    int placed = 0;
    Game24ShapeKind kind = Game24ShapeKind::Box;
    int facing = 1;
    b2Body* body = nullptr;
};
