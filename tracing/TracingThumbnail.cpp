/*
 * Decodes a saved picture, shrinks it by a whole factor and puts the result in the texture cache
 * under a key made from its path. A static list of reduced pixels stands before the decoder, so a
 * row emptied and filled again needs no second decode while its entry lasts. Dropping an entry
 * from that list leaves the cached texture alone; its user removes that by key.
 */
#include "tracing/TracingThumbnail.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"

namespace {

platform::Image reduce(const platform::Image& source, int shrink)
{
    platform::Image out;
    // Rounds up so a partial last block still gets a pixel: 1000 wide at shrink 3 gives 334. Every
    // block therefore covers at least one source pixel, and count is never zero below.
    out.width = (source.width + shrink - 1) / shrink;
    out.height = (source.height + shrink - 1) / shrink;
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = y * shrink; sy < std::min(source.height, (y + 1) * shrink); ++sy) {
                for (int sx = x * shrink; sx < std::min(source.width, (x + 1) * shrink); ++sx) {
                    const std::uint8_t* p = &source.rgba[(std::size_t(sy) * source.width + sx) * 4];
                    // Weight colour by alpha so transparent ground does not grey the strokes.
                    for (int c = 0; c < 3; ++c)
                        sum[c] += std::uint32_t(p[c]) * p[3];
                    sum[3] += p[3];
                    ++count;
                }
            }
            std::uint8_t* q = &out.rgba[(std::size_t(y) * out.width + x) * 4];
            // An opaque 200 beside an empty pixel stays 200, with alpha 255 / 2 = 127. A wholly
            // transparent block keeps its zeros, as there is no alpha to divide by.
            if (sum[3] > 0) {
                for (int c = 0; c < 3; ++c)
                    q[c] = std::uint8_t(sum[c] / sum[3]);
            }
            q[3] = std::uint8_t(sum[3] / std::uint32_t(count));
        }
    }
    return out;
}

struct KeptDrawing {
    std::string path;
    int shrink = 0;
    // Kept because the rounded-up reduced size cannot give it back; the records list scales the
    // drawing by it.
    platform::Size originalSize;
    platform::Image reduced;
};

// Most recently used first.
std::list<KeptDrawing>& keptDrawings()
{
    static std::list<KeptDrawing> kept;
    return kept;
}

const KeptDrawing* findKept(const std::string& path, int shrink)
{
    auto& kept = keptDrawings();
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptDrawing& drawing) {
        return drawing.path == path && drawing.shrink == shrink;
    });
    if (found == kept.end())
        return nullptr;
    // Relinks the entry at the front without copying its pixels.
    kept.splice(kept.begin(), kept, found);
    return &kept.front();
}

const KeptDrawing* decodeAndKeep(const std::string& path, int shrink)
{
    std::vector<std::uint8_t> bytes;
    platform::ImageCodec* codec = platform::ImageCodec::get();
    if (!codec || !platform::FileUtils::getInstance()->getDataFromFile(path, bytes))
        return nullptr;
    platform::Image image;
    if (!codec->decode(bytes, image) || image.empty())
        return nullptr;
    auto& kept = keptDrawings();
    kept.push_front({path, shrink, platform::Size(float(image.width), float(image.height)), reduce(image, shrink)});
    // The back entry is the one unused longest; the limit counts pictures, not bytes.
    if (kept.size() > TracingThumbnail::keptLimit)
        kept.pop_back();
    return &kept.front();
}

}  // namespace

TracingThumbnail TracingThumbnail::load(const std::string& path, int shrink)
{
    TracingThumbnail thumbnail;
    if (shrink < 1)
        return thumbnail;
    const KeptDrawing* drawing = findKept(path, shrink);
    if (!drawing)
        drawing = decodeAndKeep(path, shrink);
    if (!drawing)
        return thumbnail;
    thumbnail.originalSize = drawing->originalSize;
    thumbnail.key = path + "#thumbnail";
    thumbnail.texture = platform::TextureCache::getInstance()->addImage(drawing->reduced, thumbnail.key);
    return thumbnail;
}

// Matches every shrink of the path, so a later file of the same name is decoded afresh.
void TracingThumbnail::forget(const std::string& path)
{
    keptDrawings().remove_if([&](const KeptDrawing& drawing) { return drawing.path == path; });
}
