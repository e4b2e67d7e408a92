#pragma once
// An orthogonal tile map read from a TMX file: its tile layers as child
// nodes (in file order, named by layer) and its object groups. Layer data
// may be CSV, XML tiles, or base64 with or without zlib/gzip compression.
// Tileset pictures are looked up beside the map file (or its external
// tileset file); a missing picture leaves its tiles without texture.

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"
#include "platform/tilemap/ObjectGroup.h"
#include "platform/tilemap/TileLayer.h"

namespace platform {

class TileSet;

class TileMap : public Node {
public:
    // Null for a missing file, bad XML, a map that is not orthogonal, or
    // layer data that cannot be decoded or does not fill its layer.
    static TileMap* create(const std::string& tmxFile);
    ~TileMap() override;
    using Node::init;
    // The set-up behind create(); false when it fails.
    bool init(const std::string& tmxFile);

    // Columns x rows of the map.
    const Size& getMapSize() const { return m_mapSize; }
    // Pixels of one tile.
    const Size& getTileSize() const { return m_tileSize; }
    // Null when the map has no tile layer of that name.
    TileLayer* getLayer(const std::string& name) const;
    // Null when the map has no object group of that name.
    ObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<ObjectGroup*>& getObjectGroups() const { return m_objectGroups; }

    // For the create() factory; use that.
    TileMap() = default;

private:
    struct Parser;

    Size m_mapSize;
    Size m_tileSize;
    std::vector<TileSet*> m_tileSets;
    std::vector<TileLayer*> m_layers;
    std::vector<ObjectGroup*> m_objectGroups;
};

}  // namespace platform
