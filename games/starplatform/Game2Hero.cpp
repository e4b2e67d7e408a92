/*
 * Turns button presses into impulses on the hero's body and keeps the level's play state. The
 * scene creates the hero, then gives it its body; until then the moves and stopMove() do nothing.
 */
#include "games/starplatform/Game2Hero.h"

#include "platform/action/Actions.h"
#include "platform/director/Director.h"

using namespace platform;

Game2Hero* Game2Hero::createtHero(Texture* texture)
{
    Game2Hero* hero = new Game2Hero();
    if (!hero->initWithTexture(texture)) {
        delete hero;
        return nullptr;
    }
    hero->autorelease();
    const Size win = Director::getInstance()->getWinSize();
    // The scene gives the body a mass of 1 kg, so an impulse equals a change of speed in m/s: at
    // 480 x 800 a press adds 1 sideways or 7 upwards.
    hero->horizontalImpulse = win.width / 480.f;
    hero->upImpulse = 7.f * win.height / 800.f;
    return hero;
}

Game2Hero::~Game2Hero() = default;

void Game2Hero::runAnim()
{
    stopAllActions();
    Animation* walk = Animation::create();
    for (const char* frame : {"game2_hero_1.png", "game2_hero_2.png", "game2_hero_3.png", "game2_hero_4.png"}) {
        walk->addSpriteFrameWithFile(frame);
    }
    walk->setDelayPerUnit(0.25f);
    runAction(RepeatForever::create(Animate::create(walk)));
}

void Game2Hero::push(const b2Vec2& impulse)
{
    if (body && body->GetType() == b2_dynamicBody) {
        body->ApplyLinearImpulse(impulse, body->GetPosition(), true);
    }
}

void Game2Hero::moveToLeft()
{
    push(b2Vec2(-horizontalImpulse, 0.f));
}

void Game2Hero::moveToRight()
{
    push(b2Vec2(horizontalImpulse, 0.f));
}

void Game2Hero::moveToUp()
{
    push(b2Vec2(0.f, upImpulse));
}

// Down pushes by the sideways amount, as the controls have always done.
void Game2Hero::moveToDown()
{
    push(b2Vec2(0.f, -horizontalImpulse));
}

void Game2Hero::stopMove()
{
    if (body) {
        body->SetLinearVelocity(b2Vec2(0.f, 0.f));
    }
}

void Game2Hero::die()
{
    // Called from a contact callback inside the physics step, so the body is only stopped and not
    // destroyed: a locked world does not allow that.
    gameState = kLost;
    stopMove();
    setVisible(false);
}
