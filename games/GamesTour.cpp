#include "games/GamesTour.h"

#include "games/maze636/Game636Tour.h"

void runGamesTour(platform::TourDriver& tour)
{
    runGame636Tour(tour);
}
