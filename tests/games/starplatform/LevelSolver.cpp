/*
 * Loads a level's tile layers into plain number grids and decides by flood fill whether the hero
 * can get home. readLevel has to succeed first, because homeReachable indexes all five grids by
 * the size taken from the roads layer. The search first turns roads and enemies into solid and
 * lethal cells, then moves the hero's block one cell at a time through positions that are free of
 * both. It yields only a yes or no and keeps no path; on failure, the reason is left in the
 * caller's problem string.
 */
#include "tests/games/starplatform/LevelSolver.h"

#include <deque>
#include <set>
#include <utility>

#include "platform/tilemap/TileLayer.h"
#include "platform/tilemap/TileMap.h"

namespace starplatformtest {

namespace {

// Fills cells only when the layer matches the grid's size, so later code can use one pair of
// bounds for all layers.
bool readLayer(const platform::TileMap& map, const char* name, const LevelGrid& grid,
               std::vector<std::vector<int>>& cells)
{
    const platform::TileLayer* layer = map.getLayer(name);
    if (!layer || static_cast<int>(layer->getLayerSize().width) != grid.columns ||
        static_cast<int>(layer->getLayerSize().height) != grid.rows)
        return false;
    cells.assign(static_cast<std::size_t>(grid.rows), std::vector<int>(static_cast<std::size_t>(grid.columns), 0));
    // Tiles are asked for by (column, row) but stored as [row][column]; an empty cell is stored as
    // 0.
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            cells[r][c] = static_cast<int>(layer->getTileGIDAt(platform::Vec2(float(c), float(r))));
    return true;
}

}  // namespace

bool readLevel(int level, LevelGrid& grid, std::string& problem)
{
    platform::TileMap* map = platform::TileMap::create("game2_gate" + std::to_string(level) + ".tmx");
    if (!map) {
        problem = "no map";
        return false;
    }
    const platform::TileLayer* roads = map->getLayer("roads");
    if (!roads) {
        problem = "no roads layer";
        return false;
    }
    // Roads sets the size the others are compared with, so this must come before the loop that
    // reads the layers.
    grid.columns = static_cast<int>(roads->getLayerSize().width);
    grid.rows = static_cast<int>(roads->getLayerSize().height);
    const std::pair<const char*, std::vector<std::vector<int>>*> layers[] = {{"roads", &grid.roads},
                                                                             {"heros", &grid.heros},
                                                                             {"stars", &grid.stars},
                                                                             {"enemys", &grid.enemys},
                                                                             {"exits", &grid.exits}};
    for (const auto& [name, cells] : layers) {
        if (!readLayer(*map, name, grid, *cells)) {
            problem = std::string("layer ") + name + " missing or of another size";
            return false;
        }
    }
    return true;
}

bool homeReachable(const LevelGrid& grid, std::string& problem)
{
    const int R = grid.rows, W = grid.columns;
    // The lethal grid starts as a copy of the still empty solid grid.
    std::vector<std::vector<bool>> solid(R, std::vector<bool>(W, false)), lethal = solid;
    std::pair<int, int> hero{-1, -1}, home{-1, -1};
    // Marks an inclusive rectangle, clipped to the map so that an enemy near an edge cannot index
    // outside it.
    auto mark = [&](int r0, int r1, int c0, int c1) {
        for (int r = std::max(r0, 0); r <= std::min(r1, R - 1); ++r)
            for (int c = std::max(c0, 0); c <= std::min(c1, W - 1); ++c)
                lethal[r][c] = true;
    };
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < W; ++c) {
            const int road = grid.roads[r][c];
            solid[r][c] = road != 0;
            // Roads 1 to 4 are both solid and lethal, so unlike other roads they also keep the
            // hero a cell away.
            if (road >= 1 && road <= 4)
                lethal[r][c] = true;
            const int enemy = grid.enemys[r][c];
            // A big enemy's circle reaches two rows up and two columns right
            // of its cell, a small one's one row up.
            if (enemy == 6 || enemy == 11)
                mark(r - 2, r, c, c + 2);
            else if (enemy == 7 || enemy == 12)
                mark(r - 1, r, c, c + 2);
            if (grid.heros[r][c])
                hero = {r, c};
            if (grid.exits[r][c])
                home = {r, c};
        }
    }
    if (hero.first < 0 || home.first < 0) {
        problem = "no hero or no home";
        return false;
    }
    // Looks at the cell and its eight neighbours, which gives the one-cell margin; neighbours
    // outside the map count as harmless.
    auto nearLethal = [&](int r, int c) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int rr = r + dr, cc = c + dc;
                if (rr >= 0 && rr < R && cc >= 0 && cc < W && lethal[rr][cc])
                    return true;
            }
        return false;
    };
    // The block at (r, c) covers rows r - 1 and r, columns c to c + 2.
    auto free = [&](int r, int c) {
        // A block that sticks out of the map is not free, which also keeps the search within
        // bounds.
        for (int rr = r - 1; rr <= r; ++rr)
            for (int cc = c; cc <= c + 2; ++cc)
                if (rr < 0 || rr >= R || cc < 0 || cc >= W || solid[rr][cc] || nearLethal(rr, cc))
                    return false;
        return true;
    };
    if (!free(hero.first, hero.second)) {
        problem = "the hero starts against a road, a hazard or an enemy";
        return false;
    }
    // Positions are recorded when queued, not when visited, so none enters the queue twice and the
    // loop ends.
    std::set<std::pair<int, int>> seen{hero};
    std::deque<std::pair<int, int>> queue{hero};
    while (!queue.empty()) {
        const auto [r, c] = queue.front();
        queue.pop_front();
        // The home's box spans three cells each way from its cell up and right.
        if (c + 1 >= home.second && c + 1 <= home.second + 2 && r >= home.first - 2 && r <= home.first)
            return true;
        // Single-cell steps, each checked with free, mean the block cannot skip over a wall one
        // cell thick.
        for (const auto& [dr, dc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const std::pair<int, int> next{r + dr, c + dc};
            if (!seen.count(next) && free(next.first, next.second)) {
                seen.insert(next);
                queue.push_back(next);
            }
        }
    }
    problem = "the home cannot be reached";
    return false;
}

}  // namespace starplatformtest
