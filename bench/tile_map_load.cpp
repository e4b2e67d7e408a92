// Loading a tile map of side x side tiles (one CSV layer, every cell a tile),
// from 50 x 50 to 800 x 800: every tile is a child sprite of its layer, so
// the load time per tile stays flat only while adding a child costs the same
// however many the layer already has. Prints the median and quartiles of the
// load and the time per tile.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/Spread.h"
#include "platform/base/Ref.h"
#include "platform/render/TextureCache.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/tilemap/TileMap.h"

namespace {

// A map of side x side 40-pixel tiles, all of tile 1 of a one-tile set.
std::string squareMap(int side)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
        std::to_string(side) + "\" height=\"" + std::to_string(side) +
        "\" tilewidth=\"40\" tileheight=\"40\">\n"
        " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"1\" "
        "columns=\"1\">\n"
        "  <image source=\"tiles.png\" width=\"40\" height=\"40\"/>\n"
        " </tileset>\n"
        " <layer name=\"ground\" width=\"" +
        std::to_string(side) + "\" height=\"" + std::to_string(side) + "\">\n  <data encoding=\"csv\">\n";
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            text += row == side - 1 && column == side - 1 ? "1" : "1,";
        text += '\n';
    }
    return text + "  </data>\n </layer>\n</map>\n";
}

// Milliseconds of one load; false when the map does not load.
bool timeLoad(const std::string& path, double& millis)
{
    const auto start = std::chrono::steady_clock::now();
    platform::TileMap* map = platform::TileMap::create(path);
    millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    platform::AutoreleasePool::getInstance().clear();
    return map != nullptr;
}

}  // namespace

int main()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_tile_map_load";
    std::filesystem::create_directories(dir);
    platform::DesktopFileUtils files(dir.string(), {dir.string() + "/"});
    platform::FileUtils::setInstance(&files);
    platform::Image tile;
    tile.width = 40;
    tile.height = 40;
    tile.rgba.assign(40 * 40 * 4, 255);
    platform::TextureCache::getInstance()->addImage(std::move(tile), (dir / "tiles.png").string());

    int status = 0;
    std::printf("tile_map_load: median (first-third quartile)\n");
    for (const int side : {50, 100, 200, 400, 800}) {
        const std::string path = (dir / ("map" + std::to_string(side) + ".tmx")).string();
        std::ofstream(path) << squareMap(side);
        const int runs = side <= 200 ? 21 : 7;
        std::vector<double> millis;
        std::vector<double> perTile;
        const double tiles = double(side) * double(side);
        for (int run = 0; run < runs; ++run) {
            double ms = 0;
            if (!timeLoad(path, ms)) {
                std::printf("%d x %d tiles: the map does not load\n", side, side);
                status = 1;
                break;
            }
            millis.push_back(ms);
            perTile.push_back(ms * 1e6 / tiles);
        }
        if (millis.size() == std::size_t(runs))
            std::printf("%d x %d tiles, %d runs: load %s ms, per tile %s ns\n", side, side, runs,
                        bench::spreadOf(millis).describe().c_str(), bench::spreadOf(perTile).describe("%.0f").c_str());
    }
    platform::TextureCache::getInstance()->removeAllTextures();
    platform::FileUtils::setInstance(nullptr);
    std::filesystem::remove_all(dir);
    return status;
}
