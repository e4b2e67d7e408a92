#include "tools/mapcheck/MapCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/Ref.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/tilemap/TileMap.h"

namespace mapcheck {

bool checkFolder(const std::string& name, std::vector<std::string>& errors)
{
    namespace fs = std::filesystem;
    const std::size_t before = errors.size();
    std::vector<std::string> maps;
    std::error_code error;
    // The reader takes a relative name as one to look up in its search folders.
    const std::string folder = fs::absolute(name, error).string();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".tmx")
            maps.push_back(it->path().string());
    }
    if (error) {
        errors.push_back(folder + ": cannot list: " + error.message());
        return false;
    }
    if (maps.empty()) {
        errors.push_back(folder + ": no tile maps");
        return false;
    }
    std::sort(maps.begin(), maps.end());
    // The reader finds a map's tileset beside it through the installed file
    // utilities, as in the games.
    platform::FileUtils* previous = platform::FileUtils::getInstance();
    platform::DesktopFileUtils files(folder, {folder});
    platform::FileUtils::setInstance(&files);
    for (const std::string& map : maps) {
        if (!platform::TileMap::create(map))
            errors.push_back(map + ": the tile-map reader refuses it");
    }
    platform::AutoreleasePool::getInstance().clear();
    platform::FileUtils::setInstance(previous);
    return errors.size() == before;
}

}  // namespace mapcheck
