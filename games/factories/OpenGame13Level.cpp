/*
 * Opens a GameSence13 level by passing `id` to its createScene.
 */
#include "games/GameSceneFactories.h"

#include "games/game13/GameSence13.h"

platform::Scene* openGame13Level(int id)
{
    return GameSence13::createScene(id);
}
