#include "games/GameSceneFactories.h"

// The game is not built yet: its levels open nothing. Once it is, this
// returns GameSence24::createScene(id).
platform::Scene* openGame24Level(int)
{
    return nullptr;
}
