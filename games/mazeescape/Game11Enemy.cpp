/*
 * Creates enemies from a table of kinds and steers them by direction numbers, which velocityOf()
 * turns into body velocities. The board sets the body after creation; from then on moveTo() is the
 * one path by which a direction change, turnBack() included, reaches the physics.
 */
#include "games/mazeescape/Game11Enemy.h"

#include <string>
#include <vector>

#include "games/mazeescape/Game11Hero.h"

bool Game11Enemy::kindSpec(int kind, Game11EnemyKind& spec)
{
    static const Game11EnemyKind kinds[kKinds] = {
        {57, 57, 0.7f, 0.7f, 0.f, 3},   {57, 57, 0.7f, 0.7f, 1.f, 3},  {57, 57, 0.7f, 0.7f, 1.5f, 3},
        {57, 57, 0.7f, 0.7f, 2.f, 3},   {57, 57, 0.7f, 0.7f, 2.5f, 3}, {75, 69, 0.6f, 0.65f, 3.f, 3},
        {80, 129, 0.3f, 0.7f, 3.5f, 7},
    };
    if (kind < 1 || kind > kKinds)
        return false;
    spec = kinds[kind - 1];
    return true;
}

// Diagonals reverse on both axes: 5, left and up, pairs with 8, right and down. The 0 for a bad
// direction also serves createtEnemy() and moveTo() as their validity test.
int Game11Enemy::reverseOf(int direction)
{
    static const int reverse[kDirections] = {2, 1, 4, 3, 8, 7, 6, 5};
    return direction >= 1 && direction <= kDirections ? reverse[direction - 1] : 0;
}

b2Vec2 Game11Enemy::velocityOf(int direction, float s)
{
    // Diagonals move at 0.75 s on each axis, about 1.06 s overall: s = 2 gives 1.5 and 1.5.
    const float d = 0.75f * s;
    switch (direction) {
    case 1:
        return {-s, 0.f};
    case 2:
        return {s, 0.f};
    case 3:
        return {0.f, s};
    case 4:
        return {0.f, -s};
    case 5:
        return {-d, d};
    case 6:
        return {-d, -d};
    case 7:
        return {d, d};
    case 8:
        return {d, -d};
    default:
        return {0.f, 0.f};
    }
}

Game11Enemy* Game11Enemy::createtEnemy(platform::Texture* texture, int kind, int direction, float sy)
{
    Game11EnemyKind spec;
    if (!kindSpec(kind, spec) || reverseOf(direction) == 0)
        return nullptr;
    auto* enemy = new Game11Enemy();
    if (!texture || !enemy->initWithTexture(texture)) {
        delete enemy;
        return nullptr;
    }
    enemy->kind = kind;
    enemy->direction = direction;
    // Kind 1 stands still, so turn tiles and walls do not steer it.
    enemy->canMove = kind != 1;
    enemy->speed = spec.speed * sy;
    enemy->autorelease();
    return enemy;
}

void Game11Enemy::runAnim()
{
    Game11EnemyKind spec;
    if (!kindSpec(kind, spec))
        return;
    std::vector<std::string> frames;
    for (int frame = 1; frame <= spec.walkingFrames; ++frame)
        frames.push_back("game11_enemy_" + std::to_string(kind) + "_" + std::to_string(frame) + ".png");
    game11RunWalkingFrames(this, frames, 0.2f);
}

void Game11Enemy::moveTo(int newDirection)
{
    if (reverseOf(newDirection) == 0)
        return;
    direction = newDirection;
    if (body)
        body->SetLinearVelocity(velocityOf(direction, speed));
}

void Game11Enemy::turnBack(unsigned step)
{
    // m_turned tells an enemy that has not turned yet from one that turned in step 0. Two wall
    // tiles met in step 7 reverse it once; a contact in step 8 may reverse it again.
    if (m_turned && m_lastTurnStep == step)
        return;
    m_turned = true;
    m_lastTurnStep = step;
    moveTo(reverseOf(direction));
}
