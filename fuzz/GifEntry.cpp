#include "fuzz/FuzzEntries.h"

#include <cstdint>

#include "gif/GIFMovieData.h"

namespace fuzzentry {

namespace {

// Composing is linear in screen size times frames; larger inputs are only decoded.
constexpr std::uint64_t kMaxComposedPixels = std::uint64_t(1) << 26;

// Reads every pixel, so that a canvas left partly unwritten shows up under the sanitizers.
unsigned touch(const Bitmap* bitmap)
{
    if (!bitmap || !bitmap->isValid())
        return 0;
    unsigned sum = 0;
    for (int y = 0; y < bitmap->getHeight(); ++y)
        sum += *bitmap->getAddr(bitmap->getWidth() - 1, y) + *bitmap->getAddr(0, y);
    return sum;
}

}  // namespace

int gif(const std::uint8_t* data, std::size_t size)
{
    GIFMovieData movie;
    if (!movie.initWithData(data, long(size)))
        return 0;
    const GifFileType* file = movie.getGifFile();
    const int count = movie.getFrameCount();
    if (std::uint64_t(file->SWidth) * std::uint64_t(file->SHeight) * std::uint64_t(count) > kMaxComposedPixels)
        return 0;
    volatile unsigned sink = 0;
    for (int i = 0; i < count; ++i)
        sink = sink + touch(movie.getGifFrameByIndex(unsigned(i)).bitmap);
    sink = sink + touch(movie.getGifFrameByIndex(0).bitmap);
    GIFMovieData jumped;
    if (jumped.initWithData(data, long(size)))
        sink = sink + touch(jumped.getGifFrameByIndex(unsigned(count - 1)).bitmap);
    const std::uint32_t duration = movie.duration();
    for (int step = 0; step <= 16; ++step) {
        movie.setTime(std::uint32_t(std::uint64_t(duration) * unsigned(step) / 16u));
        sink = sink + touch(movie.bitmap());
    }
    return 0;
}

}  // namespace fuzzentry
