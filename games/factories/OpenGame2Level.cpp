#include "games/GameSceneFactories.h"

// The game is not built yet: its levels open nothing. Once it is, this
// returns GameSence2::createScene(id).
platform::Scene* openGame2Level(int)
{
    return nullptr;
}
