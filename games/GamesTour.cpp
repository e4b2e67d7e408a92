#include "games/GamesTour.h"

#include "games/game11/Game11Tour.h"
#include "games/game13/Game13Tour.h"
#include "games/game24/Game24Tour.h"
#include "games/maze636/Game636Tour.h"

void runGamesTour(platform::TourDriver& tour)
{
    runGame636Tour(tour);
    runGame24Tour(tour);
    runGame13Tour(tour);
    runGame11Tour(tour);
}
