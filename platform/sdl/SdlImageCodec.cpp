/*
 * Converts encoded image bytes to tightly packed RGBA pixels, and writes such pixels out as a PNG
 * file. Decoding fills its output only on success, and writing replaces the destination only once
 * the new file is complete.
 */
#include "platform/sdl/SdlImageCodec.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

namespace platform::sdl {

void SdlImageCodec::releaseThreadState()
{
    // Frees SDL's data for the calling thread only, so it must run on the thread that did the
    // decoding.
    SDL_TLSCleanup();
}

bool SdlImageCodec::decode(const std::vector<std::uint8_t>& bytes, Image& out)
{
    out = Image();
    // The stream below takes its length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX))
        return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream)
        return false;
    // The 1 hands the stream to SDL_image, which closes it even when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded)
        return false;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return false;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    image.rgba.resize(rowBytes * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so the pitch can exceed width times 4; copying row by row drops the
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + rowBytes * std::size_t(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y),
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (image.empty())
        return false;
    out = std::move(image);
    return true;
}

bool SdlImageCodec::writePng(const Image& image, const std::string& path)
{
    if (image.empty() || path.empty() || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return false;
    // Sits beside the destination, so the rename stays within one directory.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    bool ok = png_image_write_to_stdio(&png, file, 0, image.rgba.data(), image.width * 4, nullptr) != 0;
    png_image_free(&png);
    // Each call stands before `&& ok`, so it runs even after an earlier failure; otherwise the
    // file might never be closed.
    ok = std::fflush(file) == 0 && ok;
    // Data is forced to disk before the rename, lest a crash leave the final name on an incomplete
    // file.
    ok = ::fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    // On failure only the temporary goes; an existing file at `path` is untouched.
    std::remove(temporary.c_str());
    return false;
}

}  // namespace platform::sdl
