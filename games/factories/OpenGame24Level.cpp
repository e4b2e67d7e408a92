/*
 * Opens a GameSence24 level by passing `id` to its createScene.
 */
#include "games/GameSceneFactories.h"

#include "games/game24/GameSence24.h"

platform::Scene* openGame24Level(int id)
{
    return GameSence24::createScene(id);
}
