#include "games/GamesTour.h"

#include "games/colourrows/Game22Tour.h"
#include "games/maze636/Game636Tour.h"
#include "games/starplatform/Game2Tour.h"

void runGamesTour(platform::TourDriver& tour)
{
    runGame636Tour(tour);
    runGame22Tour(tour);
    runGame2Tour(tour);
}
