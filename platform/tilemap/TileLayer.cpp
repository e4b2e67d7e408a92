#include "platform/tilemap/TileLayer.h"

#include <cmath>

#include "platform/scene/Sprite.h"
#include "platform/tilemap/TileSet.h"

namespace platform {

namespace {
const TileSet* tileSetFor(std::uint32_t gid, const std::vector<TileSet*>& tileSets)
{
    // The set with the highest first number not above the tile's number.
    const TileSet* found = nullptr;
    for (const TileSet* set : tileSets) {
        if (set->getFirstGid() <= gid && (!found || set->getFirstGid() > found->getFirstGid()))
            found = set;
    }
    return found;
}
}  // namespace

TileLayer* TileLayer::create(const std::string& name, int columns, int rows, const Size& mapTileSize,
                             const std::vector<std::uint32_t>& gids, const std::vector<TileSet*>& tileSets)
{
    return createWithInit<TileLayer>(name, columns, rows, mapTileSize, gids, tileSets);
}

bool TileLayer::init(const std::string& name, int columns, int rows, const Size& mapTileSize,
                     const std::vector<std::uint32_t>& gids, const std::vector<TileSet*>& tileSets)
{
    // Multiplied as size_t, since the product of two large int sizes could overflow.
    if (!Node::init() || columns <= 0 || rows <= 0 || gids.size() != std::size_t(columns) * std::size_t(rows))
        return false;
    setName(name);
    // The row count and tile size must be set before the loop, because getPositionAt uses them.
    m_columns = columns;
    m_rows = rows;
    m_tileSize = mapTileSize;
    m_gids.resize(gids.size());
    m_tiles.assign(gids.size(), nullptr);
    setContentSize(Size(float(columns) * mapTileSize.width, float(rows) * mapTileSize.height));
    for (std::size_t i = 0; i < gids.size(); ++i) {
        // The number is stored without its flip flags; they are read from gids[i] again further
        // down.
        const std::uint32_t gid = gids[i] & TileSet::kGidMask;
        m_gids[i] = gid;
        if (gid == 0)
            continue;
        const TileSet* set = tileSetFor(gid, tileSets);
        Sprite* sprite = nullptr;
        if (set && set->getTexture()) {
            sprite = Sprite::createWithTexture(set->getTexture(), set->getRectForGid(gid));
        } else {
            sprite = Sprite::create();
            if (sprite)
                sprite->setContentSize(set ? set->getTileSize() : mapTileSize);
        }
        if (!sprite)
            return false;
        sprite->setFlippedX((gids[i] & TileSet::kFlippedHorizontally) != 0);
        sprite->setFlippedY((gids[i] & TileSet::kFlippedVertically) != 0);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Vec2 cell(float(int(i) % columns), float(int(i) / columns));
        // In a grid of 5 columns and 4 rows with 32 x 32 tiles, index 7 is cell (2, 1). Its corner
        // is (64, 64), as two rows lie below it, and its centre is (80, 80).
        sprite->setPosition(getPositionAt(cell) + Vec2(mapTileSize.width * 0.5f, mapTileSize.height * 0.5f));
        addChild(sprite);
        // A plain pointer that only removeTileAt clears, so tiles should be removed through that
        // method.
        m_tiles[i] = sprite;
    }
    return true;
}

int TileLayer::indexOf(const Vec2& cell) const
{
    // Rounding down sends -0.5 to -1, outside the grid; a plain cast would make it column 0.
    const float column = std::floor(cell.x);
    const float row = std::floor(cell.y);
    if (column < 0.f || row < 0.f || column >= float(m_columns) || row >= float(m_rows))
        return -1;
    return int(row) * m_columns + int(column);
}

std::uint32_t TileLayer::getTileGIDAt(const Vec2& cell) const
{
    const int index = indexOf(cell);
    return index < 0 ? 0 : m_gids[std::size_t(index)];
}

Sprite* TileLayer::getTileAt(const Vec2& cell) const
{
    const int index = indexOf(cell);
    return index < 0 ? nullptr : m_tiles[std::size_t(index)];
}

void TileLayer::removeTileAt(const Vec2& cell)
{
    const int index = indexOf(cell);
    if (index < 0)
        return;
    m_gids[std::size_t(index)] = 0;
    if (Sprite* sprite = m_tiles[std::size_t(index)]) {
        // Cleared before the child is removed, so the array never points to a sprite that may be
        // gone.
        m_tiles[std::size_t(index)] = nullptr;
        removeChild(sprite);
    }
}

Vec2 TileLayer::getPositionAt(const Vec2& cell) const
{
    // No bounds check: row -1 gives the position just above the top row.
    return Vec2(std::floor(cell.x) * m_tileSize.width, float(m_rows - 1 - int(std::floor(cell.y))) * m_tileSize.height);
}

}  // namespace platform
