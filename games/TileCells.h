#pragma once

// Walking a level's tile grid: every game board is laid out from the cells of
// its tile layers, with the map's rows counted from the top and the board's y
// counted upwards.

#include <cstdint>

#include "platform/tilemap/TileLayer.h"

namespace games {

struct TileCell {
    int column;
    int row;
    platform::Vec2 at;  // the cell as a tile layer takes it
    float x;            // board place of the cell's lower-left corner
    float y;
};

// Visits every cell of `layer`'s grid, column by column, each column from its top row.
template <typename Visit>
void forEachCell(const platform::TileLayer& layer, float tileSize, Visit visit)
{
    const int columns = int(layer.getLayerSize().width);
    const int rows = int(layer.getLayerSize().height);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            visit(TileCell{c, r, platform::Vec2{float(c), float(r)}, tileSize * float(c),
                           tileSize * float(rows - 1 - r)});
}

// Takes the tile at `cell` off `layer`, so the board's own node stands in its
// place; gives the tile's number, 0 where the cell was empty.
inline std::uint32_t takeTile(platform::TileLayer& layer, const platform::Vec2& cell)
{
    const std::uint32_t gid = layer.getTileGIDAt(cell);
    if (gid != 0)
        layer.removeTileAt(cell);
    return gid;
}

}  // namespace games
