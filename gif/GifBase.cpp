/*
 * Drives a GIF sprite from engine steps. startInstant shows the first picture and schedules
 * update, which hands whole milliseconds to updateGif; subclasses pass these on to advanceInstant,
 * which swaps the texture when the decoder reports a change.
 */
#include "gif/GifBase.h"

#include <cmath>
#include <cstring>

#include "gif/GifMovieBase.h"
#include "platform/render/TextureCache.h"

void GifBase::update(float dt)
{
    if (dt > 1.0f)
        return;
    const float ms = dt * 1000.0f;
    // A step of 0.0167 s becomes 16 ms. NaN passes the test above, and converting it or a negative
    // float to unsigned is undefined, so both become 0.
    updateGif(std::isnan(ms) || ms < 0.0f ? 0u : unsigned(ms));
}

platform::Texture* GifBase::createTexture(Bitmap* bitmap, int index, bool useCache)
{
    const std::string key = getGifFrameName(index);
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    if (useCache) {
        if (platform::Texture* cached = cache->getTextureForKey(key))
            return cached;
    }
    if (!bitmap || index == -1 || !bitmap->isValid())
        return nullptr;
    platform::Image image = bitmap->toImage();
    if (image.empty())
        return nullptr;
    // The old entry goes only once a new image exists, so the failures above leave the cache
    // untouched.
    cache->removeTextureForKey(key);
    return cache->addImage(std::move(image), key);
}

std::string GifBase::getGifFrameName(int)
{
    return m_name;
}

unsigned GifBase::takeInstanceNumber(unsigned& counter)
{
    const unsigned next = counter + 1u;
    // A counter at 0 yields 1; one at 0xFFFFFFFE yields 0.
    counter = next == 0xFFFFFFFFu ? 0u : next;
    return counter;
}

bool GifBase::startInstant(GifMovieBase& decoder)
{
    if (decoder.getFrameCount() < 1)
        return false;
    if (decoder.getFrameCount() > 1)
        scheduleUpdate();
    decoder.setTime(0);
    // The cache is bypassed because the key may ignore the index, and a lookup would then return
    // an earlier frame's picture.
    return initWithTexture(createTexture(decoder.bitmap(), 0, false));
}

void GifBase::advanceInstant(GifMovieBase& decoder, unsigned ms)
{
    if (!decoder.appendTime(ms))
        return;
    if (platform::Texture* texture = createTexture(decoder.bitmap(), 0, false))
        setTexture(texture);
}

bool GifBase::hasGifEnding(const char* path)
{
    if (!path)
        return false;
    const std::size_t length = std::strlen(path);
    if (length < 4)
        return false;
    const char* end = path + length - 4;
    return end[0] == '.' && (end[1] == 'g' || end[1] == 'G') && (end[2] == 'i' || end[2] == 'I') && end[3] == 'f';
}
