#pragma once
// Proves a star platform level winnable on its grid. The buttons push the
// hero at any moment, also in the air, so a hero can go up, down, left and
// right through any free space; what stops it is roads, and what kills it is
// hazard roads and enemies. The hero is taken as a 3 x 2 cell block (its box
// is 2.2 x 1.7 cells) that must keep one free cell away from every hazard
// and every enemy's circle; it wins when its centre is in the home's box.

#include <string>
#include <vector>

namespace starplatformtest {

struct LevelGrid {
    int columns = 0;
    int rows = 0;
    // Tile numbers per layer, row 0 at the top: roads[row][column].
    std::vector<std::vector<int>> roads, heros, stars, enemys, exits;
};

// Reads the five layers of "game2_gate<level>.tmx"; false when the map or a
// layer is missing or a layer's size differs from "roads".
bool readLevel(int level, LevelGrid& grid, std::string& problem);
// Whether the hero can reach the home; `problem` says why not.
bool homeReachable(const LevelGrid& grid, std::string& problem);

}  // namespace starplatformtest
