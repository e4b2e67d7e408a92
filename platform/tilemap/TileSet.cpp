/*
 * Cuts a tileset picture into a grid: init() checks the definition and works out how many columns
 * fit, and getRectForGid() uses that count to turn a tile number into a rectangle of texels.
 */
#include "platform/tilemap/TileSet.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace platform {

TileSet* TileSet::create(const Def& def, Texture* texture)
{
    return createWithInit<TileSet>(def, texture);
}

TileSet::~TileSet()
{
    if (m_texture)
        m_texture->release();
}

bool TileSet::init(const Def& def, Texture* texture)
{
    const float numbers[] = {def.tileSize.width, def.tileSize.height, def.spacing,
                             def.margin,         def.imageSize.width, def.imageSize.height};
    for (float number : numbers) {
        if (!std::isfinite(number))
            return false;
    }
    const double step = double(def.tileSize.width) + double(def.spacing);
    if (def.tileSize.width <= 0.f || def.tileSize.height <= 0.f || step <= 0.0)
        return false;
    m_def = def;
    if (texture) {
        texture->retain();
        m_texture = texture;
        if (m_def.imageSize.width <= 0.f)
            m_def.imageSize = texture->getContentSize();
    }
    // In double and clamped: a damaged file may give any width and spacing.
    const double usable = double(m_def.imageSize.width) - 2.0 * double(m_def.margin) + double(m_def.spacing);
    // The last column has no spacing after it, so one spacing is added back: width 100, margin 1,
    // spacing 1 and tiles of 32 give 99 / 33 = 3. Never below 1, as getRectForGid() divides by it.
    m_columns = int(std::clamp(usable / step, 1.0, double(kMaxColumns)));
    return true;
}

Rect TileSet::getRectForGid(std::uint32_t gid) const
{
    // The min() holds a number below firstGid at tile 0 instead of wrapping round. With firstGid 1
    // and 4 columns, 7 gives id 6: column 2, row 1.
    const std::uint32_t id = (gid & kGidMask) - std::min(gid & kGidMask, m_def.firstGid);
    const int column = int(id % std::uint32_t(m_columns));
    const int row = int(id / std::uint32_t(m_columns));
    return Rect(m_def.margin + float(column) * (m_def.tileSize.width + m_def.spacing),
                m_def.margin + float(row) * (m_def.tileSize.height + m_def.spacing), m_def.tileSize.width,
                m_def.tileSize.height);
}

}  // namespace platform
