#include "games/GameSceneFactories.h"

// The game is not built yet: its levels open nothing. Once it is, this
// returns GameSence13::createScene(id).
platform::Scene* openGame13Level(int)
{
    return nullptr;
}
