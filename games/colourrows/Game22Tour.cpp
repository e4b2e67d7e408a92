#include "games/colourrows/Game22Tour.h"

#include "games/GameGateSences.h"
#include "games/GamesTour.h"
#include "games/colourrows/GameSence22.h"
#include "platform/scene/Sprite.h"

void runGame22Tour(platform::TourDriver& tour)
{
    GameSence22* game = openFirstLevel<Game22GateSence, GameSence22>(tour, "colour-rows", "colour-rows", 25, 70);
    requireReached(game->tip(), "the colour-rows level 1 tip");
    tour.screenshot("colour-rows-level1-tip");

    tour.tap(50, 50);
    tour.step(2.0);
    requireReached(game->blockList().size() >= 4, "the first falling row");
    tour.screenshot("colour-rows-level1-first-row");

    // Turn the gap's fire button to the row's colour, then fire into the gap.
    const auto& blocks = game->blockList();
    int gap = 1;
    while (gap < 4 && blocks[static_cast<std::size_t>(gap - 1)]->isVisible()) {
        ++gap;
    }
    const int colour = blocks.front()->getTag();
    const float x = 12.5f + 25.f * static_cast<float>(gap - 1);
    for (int taps = 0; taps < 4 && game->fireButton(gap)->getTag() != colour; ++taps) {
        tour.tap(x, 5);
    }
    tour.screenshot("colour-rows-level1-aimed");
    const platform::Sprite* lowest = blocks.front();
    tour.tap(x, 13);
    requireReached(game->blockList().empty() || game->blockList().front() != lowest, "the row cleared by a right shot");
    tour.step(0.1);
    tour.screenshot("colour-rows-level1-row-cleared");
}
