/*
 * Opens a GameSence11 level by passing `id` to its createScene.
 */
#include "games/GameSceneFactories.h"

#include "games/game11/GameSence11.h"

platform::Scene* openGame11Level(int id)
{
    return GameSence11::createScene(id);
}
