/*
 * Animates the hero and holds its body at walking speed in the direction the board asks for on
 * each physics step. The frame loop here also serves the enemies. The move methods all go through
 * walk(), and die() leaves the body in the world while hiding the sprite.
 */
#include "games/mazeescape/Game11Hero.h"

#include <cmath>

#include "platform/action/Actions.h"

void game11RunWalkingFrames(platform::Sprite* sprite, const std::vector<std::string>& frames, float delay)
{
    // Ends the previous endless loop, which would otherwise run on beside the new one.
    sprite->stopAllActions();
    platform::Animation* animation = platform::Animation::create();
    for (const std::string& frame : frames)
        animation->addSpriteFrameWithFile(frame);
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(platform::RepeatForever::create(platform::Animate::create(animation)));
}

Game11Hero* Game11Hero::createtHero(platform::Texture* texture, float sy)
{
    auto* hero = new Game11Hero();
    if (!texture || !hero->initWithTexture(texture)) {
        delete hero;
        return nullptr;
    }
    hero->speed = 2.2f * sy;
    // The band must enclose speed, or walk() would set the velocity again on each call.
    hero->lowerBand = 2.1f * sy;
    hero->upperBand = 2.3f * sy;
    hero->autorelease();
    return hero;
}

void Game11Hero::runAnim(int direction)
{
    static const char* const names[] = {"left", "right", "up", "down"};
    if (direction < kLeft || direction > kDown)
        return;
    const std::string base = std::string("game11_hero_") + names[direction - 1] + "_";
    game11RunWalkingFrames(this, {base + "1.png", base + "2.png"}, 0.25f);
}

void Game11Hero::walk(float dirX, float dirY)
{
    if (!body)
        return;
    const b2Vec2 v = body->GetLinearVelocity();
    // Along the walking axis the speed must lie strictly inside the band, across it exactly 0.
    const float along = dirX != 0.f ? v.x * dirX : v.y * dirY;
    const float across = dirX != 0.f ? v.y : v.x;
    if (along > lowerBand && along < upperBand && across == 0.f)
        return;
    body->SetLinearVelocity(b2Vec2(dirX * speed, dirY * speed));
}

void Game11Hero::moveToLeft()
{
    walk(-1.f, 0.f);
}
void Game11Hero::moveToRight()
{
    walk(1.f, 0.f);
}
void Game11Hero::moveToUp()
{
    walk(0.f, 1.f);
}
void Game11Hero::moveToDown()
{
    walk(0.f, -1.f);
}

void Game11Hero::stopMove()
{
    if (body)
        body->SetLinearVelocity(b2Vec2(0.f, 0.f));
}

void Game11Hero::die()
{
    // This state stops the board from steering the hero and from killing it twice.
    gameState = kLost;
    stopMove();
    setVisible(false);
}
