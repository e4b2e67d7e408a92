/*
 * Hands one driver to each game's tour in turn; an exception skips the rest.
 */
#include "games/GamesTour.h"

#include "games/GameRow.h"

void runGamesTour(platform::TourDriver& tour)
{
    for (const int game : GameRows::games()) {
        GameRows::find(game)->runTour(tour);
    }
}
