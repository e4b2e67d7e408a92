/*
 * Writes the input to one fixed file in a temporary folder, points the global file utilities at
 * that folder and loads the map back through them. The folder lives on from call to call, while
 * the global instance is set on entry and reset on exit.
 */
#include "fuzz/FuzzEntries.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/tilemap/TileMap.h"

namespace fuzzentry {

namespace {

// One folder for the whole run: the tile-map reader reads through the file utilities.
struct MapFolder {
    platform::TemporaryFolder folder{"qumfen-fuzz"};
    // Declared after the folder, so it is destroyed before the folder it reads from.
    std::unique_ptr<platform::DesktopFileUtils> files;
    MapFolder()
    {
        files = std::make_unique<platform::DesktopFileUtils>(folder.path(), std::vector<std::string>{folder.path()});
    }
};

}  // namespace

int tileMap(const std::uint8_t* data, std::size_t size)
{
    static MapFolder folder;
    platform::FileUtils::setInstance(folder.files.get());
    const std::string path = folder.folder.path() + "level.tmx";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // map is loaded. Truncating drops the tail of a longer earlier input.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (platform::TileMap* map = platform::TileMap::create(path)) {
        volatile unsigned sink = 0;
        for (platform::ObjectGroup* group : map->getObjectGroups()) {
            for (const platform::ValueMap& object : group->getObjects()) {
                for (const auto& entry : object)
                    sink = sink + unsigned(entry.second.asInt()) + unsigned(entry.second.asBool());
            }
        }
        for (platform::Node* child : map->getChildren()) {
            if (auto* layer = dynamic_cast<platform::TileLayer*>(child)) {
                const platform::Size cells = layer->getLayerSize();
                // Reads the two opposite corners: (0, 0) and, for a layer of 10 by 8 cells, (9,
                // 7).
                sink = sink + layer->getTileGIDAt(platform::Vec2(0, 0)) +
                       layer->getTileGIDAt(platform::Vec2(cells.width - 1, cells.height - 1));
                layer->removeTileAt(platform::Vec2(0, 0));
            }
        }
    }
    // Emptied before the instance is reset, so whatever is released here still finds the file
    // utilities in place.
    platform::AutoreleasePool::getInstance().clear();
    platform::FileUtils::setInstance(nullptr);
    return 0;
}

}  // namespace fuzzentry
