/*
 * Creates an enemy sprite and loops its walking pictures; the body is attached by the level
 * afterwards. The sprite is autoreleased, so a caller that wants to keep it has to add it to a
 * parent.
 */
#include "games/starplatform/Game2Enemy.h"

#include <cstdio>

#include "platform/action/Actions.h"

using namespace platform;

Game2Enemy* Game2Enemy::createtEnemy(Texture* texture, int kind, int tile)
{
    Game2Enemy* enemy = new Game2Enemy();
    if (!enemy->initWithTexture(texture)) {
        delete enemy;
        return nullptr;
    }
    enemy->autorelease();
    enemy->kind = kind;
    enemy->tile = tile;
    enemy->facing = 2;
    return enemy;
}

Game2Enemy::~Game2Enemy() = default;

void Game2Enemy::runAnim(int facing)
{
    stopAllActions();
    const char* side = (facing == 1 || facing == 3) ? "left" : "right";
    // Exactly enough for "game2_enemy1_right_1.png", 24 characters and the closing zero; a
    // two-digit kind would be cut short.
    char name[25] = {};
    Animation* frames = Animation::create();
    for (int n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof name, "game2_enemy%d_%s_%d.png", kind, side, n);
        frames->addSpriteFrameWithFile(name);
    }
    frames->setDelayPerUnit(0.2f);
    runAction(RepeatForever::create(Animate::create(frames)));
}
