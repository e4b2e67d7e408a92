/*
 * Plays a GIF read from a stdio file: init checks and decodes it, then the base class shows frame
 * 0 and updateGif moves it on.
 */
#include "gif/InstantGif.h"

#include "gif/GifUtils.h"
#include "platform/render/TextureCache.h"

unsigned InstantGif::s_instanceCounter = 0;

InstantGif* InstantGif::create(const char* path)
{
    return platform::createWithInit<InstantGif>(path);
}

InstantGif::InstantGif() : m_instanceNumber(takeInstanceNumber(s_instanceCounter)) {}

InstantGif::~InstantGif()
{
    m_decoder.reset();
    // In a destructor this virtual call resolves to this class's version, so the key matches the
    // one used while playing.
    platform::TextureCache::getInstance()->removeTextureForKey(getGifFrameName(0));
}

bool InstantGif::init(const char* path)
{
    return init(path ? std::fopen(path, "rb") : nullptr, path);
}

bool InstantGif::init(FILE* file, const char* path)
{
    // Set before startInstant, which builds the texture key from it.
    m_name = path ? path : "";
    if (!GifUtils::isGifFile(file)) {
        // Closed here only on rejection; past this point the decoder closes the file.
        if (file)
            std::fclose(file);
        return false;
    }
    auto decoder = std::make_unique<GIFMovie>();
    if (!decoder->init(file))
        return false;
    m_decoder = std::move(decoder);
    return startInstant(*m_decoder);
}

void InstantGif::updateGif(unsigned ms)
{
    if (m_decoder)
        advanceInstant(*m_decoder, ms);
}

std::string InstantGif::getGifFrameName(int)
{
    return m_name + "_instant_" + std::to_string(m_instanceNumber);
}
