/*
 * Opens a colour-rows level; the result is null when set-up fails.
 */
#include "games/GameSceneFactories.h"
#include "games/colourrows/GameSence22.h"

platform::Scene* openGame22Level(int id)
{
    return GameSence22::createScene(id);
}
