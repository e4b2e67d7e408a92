#include "games/commandmaze/Game636Hero.h"

#include <new>

#include "platform/action/Animate.h"
#include "platform/action/Animation.h"
#include "platform/action/Repeat.h"

using namespace platform;

Game636Hero* Game636Hero::createtHero(Texture* texture)
{
    auto* hero = new (std::nothrow) Game636Hero();
    if (hero && hero->initWithTexture(texture)) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

void Game636Hero::runAnim(int direction)
{
    static const char* const pictures[4][2] = {
        {"game636_hero_left_1.png", "game636_hero_left_2.png"},
        {"game636_hero_right_1.png", "game636_hero_right_2.png"},
        {"game636_hero_up_1.png", "game636_hero_up_2.png"},
        {"game636_hero_down_1.png", "game636_hero_down_2.png"},
    };
    stopAllActions();
    Animation* walk = Animation::create();
    if (direction >= 1 && direction <= 4) {
        for (const char* picture : pictures[direction - 1]) {
            walk->addSpriteFrameWithFile(picture);
        }
    }
    walk->setDelayPerUnit(0.25f);
    walk->setRestoreOriginalFrame(true);
    runAction(RepeatForever::create(Animate::create(walk)));
}

void Game636Hero::die()
{
    dead = true;
    setVisible(false);
}
