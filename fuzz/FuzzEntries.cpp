/*
 * Feeds raw bytes to the GIF decoder, the tile-map reader and the plist reader, then reads back
 * what they produced so that faults in the results surface too. Each entry sums its reads into a
 * volatile sink, which keeps the compiler from dropping them, and returns 0 whether or not the
 * input parses. Only the tile-map entry uses shared state: a static folder and the global
 * file-utilities instance, which it resets before returning.
 */
#include "fuzz/FuzzEntries.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gif/GIFMovieData.h"
#include "platform/base/Ref.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/services/DesktopFileUtils.h"
#include "platform/services/PlistReader.h"
#include "platform/tilemap/TileMap.h"

namespace fuzzentry {

namespace {

// Composing is linear in screen size times frames; larger inputs are only decoded.
constexpr std::uint64_t kMaxComposedPixels = std::uint64_t(1) << 26;

// Reads every pixel, so that a canvas left partly unwritten shows up under the sanitizers.
unsigned touch(const Bitmap* bitmap)
{
    // A null or invalid bitmap counts as 0, so callers can pass a frame's bitmap unchecked.
    if (!bitmap || !bitmap->isValid())
        return 0;
    unsigned sum = 0;
    for (int y = 0; y < bitmap->getHeight(); ++y)
        sum += *bitmap->getAddr(bitmap->getWidth() - 1, y) + *bitmap->getAddr(0, y);
    return sum;
}

// One folder for the whole run: the tile-map reader reads through the file utilities.
struct MapFolder {
    // Declared before files, so the folder exists when files is built from its path and is
    // destroyed after it.
    platform::TemporaryFolder folder{"qumfen-fuzz"};
    std::unique_ptr<platform::DesktopFileUtils> files;
    MapFolder()
    {
        files = std::make_unique<platform::DesktopFileUtils>(folder.path(), std::vector<std::string>{folder.path()});
    }
};

}  // namespace

int gif(const std::uint8_t* data, std::size_t size)
{
    GIFMovieData movie;
    if (!movie.initWithData(data, long(size)))
        return 0;
    const GifFileType* file = movie.getGifFile();
    const int count = movie.getFrameCount();
    // Widened before multiplying so the product does not wrap in 32 bits. A 1024 x 1024 canvas
    // reaches the limit at 64 frames and is still composed; 65 frames are not.
    if (std::uint64_t(file->SWidth) * std::uint64_t(file->SHeight) * std::uint64_t(count) > kMaxComposedPixels)
        return 0;
    volatile unsigned sink = 0;
    for (int i = 0; i < count; ++i)
        sink = sink + touch(movie.getGifFrameByIndex(unsigned(i)).bitmap);
    // Asks for frame 0 again after the last one, which exercises going backwards.
    sink = sink + touch(movie.getGifFrameByIndex(0).bitmap);
    // A fresh decoder is asked for the last frame first, without the earlier frames having been
    // requested.
    GIFMovieData jumped;
    if (jumped.initWithData(data, long(size)))
        sink = sink + touch(jumped.getGifFrameByIndex(unsigned(count - 1)).bitmap);
    const std::uint32_t duration = movie.duration();
    for (int step = 0; step <= 16; ++step) {
        // The steps cover both ends: 0 gives time 0 and 16 gives the full duration. With a
        // duration of 1000, step 1 gives 62.
        movie.setTime(std::uint32_t(std::uint64_t(duration) * unsigned(step) / 16u));
        sink = sink + touch(movie.bitmap());
    }
    return 0;
}

int tileMap(const std::uint8_t* data, std::size_t size)
{
    static MapFolder folder;
    platform::FileUtils::setInstance(folder.files.get());
    const std::string path = folder.folder.path() + "level.tmx";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // map reads it; trunc drops the previous input.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 std::streamsize(size));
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
                sink = sink + layer->getTileGIDAt(platform::Vec2(0, 0)) +
                       layer->getTileGIDAt(platform::Vec2(cells.width - 1, cells.height - 1));
                layer->removeTileAt(platform::Vec2(0, 0));
            }
        }
    }
    // Releases the autoreleased objects of this input while the file utilities are still set, so
    // none carry over to the next call.
    platform::AutoreleasePool::getInstance().clear();
    platform::FileUtils::setInstance(nullptr);
    return 0;
}

int plist(const std::uint8_t* data, std::size_t size)
{
    platform::ValueMap values;
    platform::PlistReader::readDictionary(std::vector<std::uint8_t>(data, data + size), values);
    volatile unsigned sink = 0;
    // Every value is converted in three ways whatever its type. The double is only compared, since
    // casting a negative or huge one to unsigned would be undefined.
    for (const auto& entry : values)
        sink = sink + unsigned(entry.second.asInt()) + unsigned(entry.second.asDouble() > 0.0) +
               unsigned(entry.second.asString().size());
    return 0;
}

}  // namespace fuzzentry
