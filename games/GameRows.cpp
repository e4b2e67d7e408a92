/*
 * Builds the table of rows on first use by calling each function in the games list, then answers
 * lookups with a linear search.
 */
#include "games/GameList.h"

namespace {

// Every game's row, built once in the list's order.
const std::vector<GameRow>& rows()
{
    // Never changed once built, so the pointers that find hands out stay valid until the program
    // exits.
    static const std::vector<GameRow> all = [] {
        std::vector<GameRow> built;
        for (GameRow (*row)() : kGameList) {
            built.push_back(row());
        }
        return built;
    }();
    return all;
}

}  // namespace

const GameRow* GameRows::find(int game)
{
    for (const GameRow& row : rows()) {
        if (row.game == game) {
            return &row;
        }
    }
    return nullptr;
}

const std::vector<int>& GameRows::games()
{
    static const std::vector<int> numbers = [] {
        std::vector<int> listed;
        for (const GameRow& row : rows()) {
            listed.push_back(row.game);
        }
        return listed;
    }();
    return numbers;
}
