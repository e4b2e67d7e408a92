/*
 * Opens a Game636GameSence level by passing `id` to its createScene.
 */
#include "games/GameSceneFactories.h"

#include "games/maze636/Game636GameSence.h"

platform::Scene* openGame636Level(int id)
{
    return Game636GameSence::createScene(id);
}
