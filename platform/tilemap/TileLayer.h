#pragma once
// One tile layer of a map: a grid of tile numbers and one sprite per tile.
// Cells are (column, row) with column 0 at the left and row 0 at the top.
// Each tile sprite is centred on its cell, so scaling it keeps it in place.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {

class Sprite;
class TileSet;

class TileLayer : public Node {
public:
    // Null when the grid is empty or `gids` does not hold columns x rows numbers.
    // A number that no set of `tileSets` serves gets a sprite without texture.
    static TileLayer* create(const std::string& name, int columns, int rows, const Size& mapTileSize,
                             const std::vector<std::uint32_t>& gids, const std::vector<TileSet*>& tileSets);
    using Node::init;
    // The set-up behind create(); false when it fails.
    bool init(const std::string& name, int columns, int rows, const Size& mapTileSize,
              const std::vector<std::uint32_t>& gids, const std::vector<TileSet*>& tileSets);

    const std::string& getLayerName() const { return getName(); }
    // Columns x rows.
    Size getLayerSize() const { return Size(float(m_columns), float(m_rows)); }
    const Size& getMapTileSize() const { return m_tileSize; }
    // The tile number at the cell without flip flags; 0 for none or outside the grid.
    std::uint32_t getTileGIDAt(const Vec2& cell) const;
    // The sprite of the tile at the cell; null for none or outside the grid.
    Sprite* getTileAt(const Vec2& cell) const;
    // Removes the tile at the cell (its number becomes 0); nothing outside the grid.
    void removeTileAt(const Vec2& cell);
    // Lower-left corner of the cell in the layer's space.
    Vec2 getPositionAt(const Vec2& cell) const;

    // For the create() factory; use that.
    TileLayer() = default;

private:
    // -1 outside the grid.
    int indexOf(const Vec2& cell) const;

    int m_columns = 0;
    int m_rows = 0;
    Size m_tileSize;
    std::vector<std::uint32_t> m_gids;
    std::vector<Sprite*> m_tiles;
};

}  // namespace platform
