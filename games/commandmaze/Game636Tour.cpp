/*
 * Plays the command maze by scripted touches in window percent, letting time pass between them so
 * that the scene can react before the next screenshot or check. dragCommand puts a palette command
 * on a slot, and requireReached guards the points that the later touches depend on.
 */
#include "games/commandmaze/Game636Tour.h"

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/commandmaze/Game636GameSence.h"
#include "platform/desktop/Tour.h"
#include "platform/scene/Scene.h"

namespace {

// Drags the palette command at (x %, y %) onto slot `slot`'s place.
void dragCommand(platform::TourDriver& tour, float x, float y, int slot)
{
    // The y drops by 5 for each slot: slot 1 is at 70, slot 2 at 65, slot 3 at 60.
    const float slotY = 70.f - 5.f * static_cast<float>(slot - 1);
    tour.touchDown(0, x, y);
    tour.step(0.05);
    // From x = 29 the finger passes 38.92, 48.84, 58.76 and 68.68 and reaches 78.6 at i = 5,
    // exactly where it is lifted.
    for (int i = 1; i <= 5; ++i) {
        tour.touchMove(0, x + (78.6f - x) * i / 5, y + (slotY - y) * i / 5);
        tour.step(0.05);
    }
    tour.touchUp(0, 78.6f, slotY);
    tour.step(0.05);
}

}  // namespace

void runGame636Tour(platform::TourDriver& tour)
{
    Game636GameSence* maze = openFirstLevel<Game636GateSence, Game636GameSence>(tour, "command maze", "maze", 20, 70);
    tour.step(1.0);
    tour.screenshot("maze-level1-hint");

    dragCommand(tour, 29, 10, 1);
    for (int i = 0; i < 3; ++i) {
        tour.tap(85, 70.35f);
    }
    tour.screenshot("maze-level1-program");
    tour.tap(70, 19);
    tour.step(1.2);
    tour.screenshot("maze-level1-walking");
    tour.step(1.0);
    requireReached(maze->isOver(), "the home on level 1");
    tour.step(1.2);
    requireReached(maze->nextButton() != nullptr, "the result panel");
    tour.screenshot("maze-result-panel");

    tour.tap(68, 38);
    tour.step(1.2);
    // Level 2 runs in another layer, so the pointer is fetched again before use.
    maze = runningLayer<Game636GameSence>(tour);
    requireReached(maze && maze->levelId() == 2, "the command maze level 2");
    tour.screenshot("maze-level2");
    dragCommand(tour, 29, 5, 1);
    tour.tap(85, 70.35f);
    tour.tap(70, 19);
    tour.step(0.9);
    tour.screenshot("maze-level2-into-wall");
    tour.step(0.3);
    requireReached(!maze->isProgramRunning() && maze->heroCell() == maze->startCell(), "the failed run on level 2");
    tour.screenshot("maze-level2-failed");
}
