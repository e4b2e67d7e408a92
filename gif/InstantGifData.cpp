/*
 * Plays a GIF found through the file utilities: init resolves and decodes it, the base class shows
 * frame 0, and updateGif advances it.
 */
#include "gif/InstantGifData.h"

#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"

unsigned InstantGifData::s_instanceCounter = 0;

InstantGifData* InstantGifData::create(const char* path)
{
    return platform::createWithInit<InstantGifData>(path);
}

InstantGifData::InstantGifData() : m_instanceNumber(takeInstanceNumber(s_instanceCounter)) {}

InstantGifData::~InstantGifData()
{
    m_decoder.reset();
    platform::TextureCache::getInstance()->removeTextureForKey(getGifFrameName(0));
}

bool InstantGifData::init(const char* path)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    // The ending test also rejects a null path before it reaches the path lookup.
    if (!hasGifEnding(path) || !files)
        return false;
    m_name = files->fullPathForFilename(path);
    auto decoder = std::make_unique<GIFMovieData>();
    if (!decoder->init(m_name.c_str()))
        return false;
    // Stored only after a successful decode, so updateGif does nothing on a sprite whose first
    // init failed.
    m_decoder = std::move(decoder);
    return startInstant(*m_decoder);
}

void InstantGifData::updateGif(unsigned ms)
{
    if (m_decoder)
        advanceInstant(*m_decoder, ms);
}

std::string InstantGifData::getGifFrameName(int)
{
    // The instance number gives two sprites of the same file separate textures, so one does not
    // replace the other's picture.
    return m_name + "_instant_" + std::to_string(m_instanceNumber);
}
