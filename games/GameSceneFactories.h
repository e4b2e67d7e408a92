#pragma once
// The game scene factory of each game, one file each under factories/, so
// that every game wires its own without touching the others. A game not
// built yet returns null, and its chooser then opens nothing.

namespace platform {
class Scene;
}

platform::Scene* openGame636Level(int id);
platform::Scene* openGame24Level(int id);
platform::Scene* openGame22Level(int id);
platform::Scene* openGame11Level(int id);
platform::Scene* openGame13Level(int id);
platform::Scene* openGame2Level(int id);
