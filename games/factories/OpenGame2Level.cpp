/*
 * Opens a GameSence2 level by passing `id` to its createScene.
 */
#include "games/GameSceneFactories.h"
#include "games/starplatform/GameSence2.h"

platform::Scene* openGame2Level(int id)
{
    return GameSence2::createScene(id);
}
