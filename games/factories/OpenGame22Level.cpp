#include "games/GameSceneFactories.h"

// The game is not built yet: its levels open nothing. Once it is, this
// returns GameSence22::createScene(id).
platform::Scene* openGame22Level(int)
{
    return nullptr;
}
