#include "games/GameSceneFactories.h"

// The game is not built yet: its levels open nothing. Once it is, this
// returns GameSence11::createScene(id).
platform::Scene* openGame11Level(int)
{
    return nullptr;
}
