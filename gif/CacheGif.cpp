/*
 * Builds a cached GIF sprite from a stdio file, collecting all frames while a local decoder is
 * alive.
 */
#include "gif/CacheGif.h"

#include "gif/GifUtils.h"

CacheGif* CacheGif::create(const char* path)
{
    return platform::createWithInit<CacheGif>(path);
}

bool CacheGif::init(const char* path)
{
    return init(path ? std::fopen(path, "rb") : nullptr, path);
}

bool CacheGif::init(FILE* file, const char* path)
{
    m_name = path ? path : "";
    if (!GifUtils::isGifFile(file)) {
        if (file)
            std::fclose(file);
        return false;
    }
    GIFMovie decoder;
    // The decoder's init closes the file even when decoding fails, so it is not closed here.
    return decoder.init(file) && collectFrames(decoder) && startCached();
}

bool CacheGif::initGifData(GIFMovie* decoder)
{
    return decoder && collectFrames(*decoder);
}
