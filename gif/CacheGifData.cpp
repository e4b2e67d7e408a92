/*
 * Builds a cached GIF sprite from a resource path, using a decoder that lasts only while frames
 * are collected.
 */
#include "gif/CacheGifData.h"

#include "platform/services/FileUtils.h"

CacheGifData* CacheGifData::create(const char* path)
{
    return platform::createWithInit<CacheGifData>(path);
}

bool CacheGifData::init(const char* path)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    if (!hasGifEnding(path) || !files)
        return false;
    // The full path also prefixes the frame keys, so it is set before collecting.
    m_name = files->fullPathForFilename(path);
    GIFMovieData decoder;
    return decoder.init(m_name.c_str()) && collectFrames(decoder) && startCached();
}

bool CacheGifData::initGifData(GIFMovieData* decoder)
{
    return decoder && collectFrames(*decoder);
}
