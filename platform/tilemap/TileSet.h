#pragma once
// One tileset of a tile map: the range of tile numbers it serves, starting
// at its first number, and where each tile sits in its picture. The picture
// may be missing; the tiles then have no texture but keep their size.

#include <cstdint>
#include <string>

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace platform {

class Texture;

class TileSet : public Ref {
public:
    // Tile numbers carry flip and rotation flags in their top four bits.
    static constexpr std::uint32_t kFlippedHorizontally = 0x80000000u;
    static constexpr std::uint32_t kFlippedVertically = 0x40000000u;
    static constexpr std::uint32_t kFlippedDiagonally = 0x20000000u;
    static constexpr std::uint32_t kRotatedHexagonal120 = 0x10000000u;
    static constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;
    // Most columns a tileset picture is cut into.
    static constexpr int kMaxColumns = 1 << 20;

    struct Def {
        std::uint32_t firstGid = 1;
        Size tileSize;
        float spacing = 0.f;
        float margin = 0.f;
        // Size of the picture in pixels (from the file; the texture's size when absent).
        Size imageSize;
    };

    // Null when the tile size or the tile size plus spacing is not positive,
    // or a number is not finite. `texture` may be null.
    static TileSet* create(const Def& def, Texture* texture);
    ~TileSet() override;
    // The set-up behind create(); false when it fails.
    bool init(const Def& def, Texture* texture);

    std::uint32_t getFirstGid() const { return m_def.firstGid; }
    const Size& getTileSize() const { return m_def.tileSize; }
    Texture* getTexture() const { return m_texture; }
    // Texels of tile `gid` (flags removed) in the picture, top-left origin.
    Rect getRectForGid(std::uint32_t gid) const;

    // For the create() factory; use that.
    TileSet() = default;

private:
    Def m_def;
    Texture* m_texture = nullptr;
    int m_columns = 1;
};

}  // namespace platform
