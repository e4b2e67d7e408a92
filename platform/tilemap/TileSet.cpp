#include "platform/tilemap/TileSet.h"

#include <algorithm>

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
    if (def.tileSize.width <= 0.f || def.tileSize.height <= 0.f)
        return false;
    m_def = def;
    if (texture) {
        texture->retain();
        m_texture = texture;
        if (m_def.imageSize.width <= 0.f)
            m_def.imageSize = texture->getContentSize();
    }
    const float usable = m_def.imageSize.width - 2.f * m_def.margin + m_def.spacing;
    m_columns = std::max(1, int(usable / (m_def.tileSize.width + m_def.spacing)));
    return true;
}

Rect TileSet::getRectForGid(std::uint32_t gid) const
{
    const std::uint32_t id = (gid & kGidMask) - std::min(gid & kGidMask, m_def.firstGid);
    const int column = int(id % std::uint32_t(m_columns));
    const int row = int(id / std::uint32_t(m_columns));
    return Rect(m_def.margin + float(column) * (m_def.tileSize.width + m_def.spacing),
                m_def.margin + float(row) * (m_def.tileSize.height + m_def.spacing), m_def.tileSize.width,
                m_def.tileSize.height);
}

}  // namespace platform
