/*
 * Runs the six games' tours in a fixed order on one driver; a step that throws also ends the tours
 * after it.
 */
#include "games/GamesTour.h"

#include "games/colourrows/Game22Tour.h"
#include "games/game11/Game11Tour.h"
#include "games/game13/Game13Tour.h"
#include "games/game24/Game24Tour.h"
#include "games/maze636/Game636Tour.h"
#include "games/starplatform/Game2Tour.h"

void runGamesTour(platform::TourDriver& tour)
{
    runGame636Tour(tour);
    runGame24Tour(tour);
    runGame22Tour(tour);
    runGame11Tour(tour);
    runGame13Tour(tour);
    runGame2Tour(tour);
}
