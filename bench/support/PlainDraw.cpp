#include "bench/support/PlainDraw.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace bench {

double millisOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

SDL_Texture* uploadPlain(SDL_Renderer* renderer, const platform::Image& image)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    std::vector<std::uint8_t> argb(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    SDL_UpdateTexture(texture, nullptr, argb.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

FrameMedians alternateFrames(const std::function<void()>& sceneFrame, const std::function<void()>& plainFrame,
                             int frames)
{
    std::vector<double> sceneTimes;
    std::vector<double> plainTimes;
    for (int i = 0; i < frames; ++i) {
        sceneTimes.push_back(millisOf(sceneFrame));
        plainTimes.push_back(millisOf(plainFrame));
    }
    return {median(sceneTimes), median(plainTimes)};
}

}  // namespace bench
