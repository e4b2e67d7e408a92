/*
 * Supplies the shapes that Game24Board queues: a table of kinds and sizes, the creation of the
 * sprite, and the quarter turns that are applied straight to the physics body.
 */
#include "games/packing/Game24Hero.h"

#include <cmath>

Game24ShapeSpec game24ShapeSpec(int shapeNumber)
{
    // Sides are multiples of 50, which the board's 0.8 scale turns into whole 40-pixel tiles:
    // shape 6, 200 by 100, covers 4 by 2 tiles.
    switch (shapeNumber) {
    case 2:
        return {Game24ShapeKind::Box, 50.f, 100.f};
    case 3:
        return {Game24ShapeKind::Box, 50.f, 150.f};
    case 4:
        return {Game24ShapeKind::Box, 100.f, 100.f};
    case 5:
        return {Game24ShapeKind::Box, 50.f, 50.f};
    case 6:
        return {Game24ShapeKind::Step, 200.f, 100.f};
    case 7:
        return {Game24ShapeKind::Step, 100.f, 50.f};
    case 8:
        return {Game24ShapeKind::Triangle, 100.f, 100.f};
    case 9:
        return {Game24ShapeKind::Triangle, 50.f, 50.f};
    case 10:
        return {Game24ShapeKind::Circle, 50.f, 50.f};
    default:
        return {Game24ShapeKind::Box, 100.f, 200.f};
    }
}

Game24Hero* Game24Hero::createtHero(platform::Texture* texture, int shapeNumber, Game24ShapeKind kind)
{
    auto* hero = new Game24Hero();
    if (!texture || !hero->initWithTexture(texture)) {
        delete hero;
        return nullptr;
    }
    hero->shapeNumber = shapeNumber;
    hero->kind = kind;
    hero->autorelease();
    return hero;
}

float Game24Hero::angleOfFacing(int facing)
{
    // Box2D angles grow anticlockwise, so the first clockwise turn is minus a quarter circle, and
    // three of them equal plus a quarter.
    switch (facing) {
    case 2:
        return float(-M_PI / 2);
    case 3:
        return float(M_PI);
    case 4:
        return float(M_PI / 2);
    default:
        return 0.f;
    }
}

void Game24Hero::turn()
{
    // The remainder wraps 4 round to 1. The body turns about its own position, which stays as it
    // was.
    facing = facing % 4 + 1;
    if (body)
        body->SetTransform(body->GetPosition(), angleOfFacing(facing));
}
