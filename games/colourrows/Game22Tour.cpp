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

    // Three rows (one every 3.2 s on level 1), so that the rows are seen apart.
    tour.tap(50, 50);
    tour.step(7.0);
    requireReached(game->blockList().size() >= 12, "three falling rows");
    const auto& blocks = game->blockList();
    int gap = 1;
    while (gap < 4 && blocks[static_cast<std::size_t>(gap - 1)]->isVisible()) {
        ++gap;
    }
    const int colour = blocks.front()->getTag();
    const float x = 12.5f + 25.f * static_cast<float>(gap - 1);
    // Row colours are random: a gap button that already shows the row's
    // colour is turned on first, so that the aim is always seen to change.
    if (game->fireButton(gap)->getTag() == colour) {
        tour.tap(x, 5);
    }
    tour.screenshot("colour-rows-level1-rows");

    // Turn the gap's fire button to the row's colour, then fire into the gap.
    for (int taps = 0; taps < 4 && game->fireButton(gap)->getTag() != colour; ++taps) {
        tour.tap(x, 5);
    }
    requireReached(game->fireButton(gap)->getTag() == colour, "the gap's fire button in the row's colour");
    tour.screenshot("colour-rows-level1-aimed");
    const platform::Sprite* lowest = blocks.front();
    tour.tap(x, 13);
    requireReached(game->blockList().empty() || game->blockList().front() != lowest, "the row cleared by a right shot");
    // The cleared row blinks before it goes: the shot waits until it has gone.
    tour.step(GameSence22::kRowClearSeconds + 0.1);
    tour.screenshot("colour-rows-level1-row-cleared");
}
