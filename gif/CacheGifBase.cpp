/*
 * Turns decoded GIF frames into cached sprite frames and plays them by elapsed time. Collecting
 * runs first and fills the records and the total duration; starting then shows the first record
 * and schedules updates. The name must be set before collecting, because it forms the cache keys
 * that the destructor looks up again.
 */
#include "gif/CacheGifBase.h"

#include "gif/GifMovieBase.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrameCache.h"

CacheGifBase::~CacheGifBase()
{
    platform::SpriteFrameCache* frames = platform::SpriteFrameCache::getInstance();
    for (const auto& record : m_frames) {
        platform::SpriteFrame* frame = record->getSpriteFrame();
        if (!frame)
            continue;
        const std::string key = getGifFrameName(record->getIndex());
        const unsigned count = frame->getReferenceCount();
        // Besides the record's own reference, a second is accepted only if the cache entry under
        // this key is this very frame. Any higher count means another holder, so both caches keep
        // their entries.
        const bool onlyOurs = count == 1 || (count == 2 && frames->getSpriteFrameByName(key) == frame);
        if (onlyOurs) {
            platform::TextureCache::getInstance()->removeTexture(frame->getTexture());
            frames->removeSpriteFrameByName(key);
        }
    }
    m_frames.clear();
}

void CacheGifBase::updateGif(unsigned ms)
{
    m_playTime += int(ms);
    // With a total of 300 ms, 290 + 20 wraps to 10, while exactly 300 stays on the last frame.
    if (m_playTime > m_totalDuration)
        m_playTime -= m_totalDuration;
    int end = 0;
    for (const auto& record : m_frames) {
        end += int(record->getDelay());
        // Each frame includes its end time: with delays of 100 and 200 ms, time 100 shows the
        // first and 101 the second.
        if (end < m_playTime)
            continue;
        if (record->getIndex() != m_currentFrameIndex) {
            setSpriteFrame(record->getSpriteFrame());
            m_currentFrameIndex = record->getIndex();
        }
        return;
    }
}

std::string CacheGifBase::getGifFrameName(int index)
{
    return m_name + "_" + std::to_string(index);
}

platform::SpriteFrame* CacheGifBase::getGifSpriteFrame(Bitmap* bitmap, int index)
{
    platform::SpriteFrameCache* frames = platform::SpriteFrameCache::getInstance();
    const std::string key = getGifFrameName(index);
    // A hit leaves the bitmap unused, so sprites with the same name share one texture.
    if (platform::SpriteFrame* cached = frames->getSpriteFrameByName(key))
        return cached;
    platform::Texture* texture = createTexture(bitmap, index, true);
    if (!texture)
        return nullptr;
    platform::SpriteFrame* frame = platform::SpriteFrame::createWithTexture(
        texture, platform::Rect(0.f, 0.f, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
    frames->addSpriteFrame(frame, key);
    return frame;
}

void CacheGifBase::addGifSpriteFrame(GifFrame& frame)
{
    if (frame.index == -1)
        return;
    for (const auto& record : m_frames)
        if (record->getIndex() == frame.index)
            return;
    m_frames.push_back(
        std::make_unique<GifSprieFrame>(frame.delay, frame.index, getGifSpriteFrame(frame.bitmap, frame.index)));
    m_totalDuration += int(frame.delay);
}

bool CacheGifBase::collectFrames(GifMovieBase& decoder)
{
    for (int i = 0; i < decoder.getFrameCount(); ++i) {
        GifFrame frame = decoder.getGifFrameByIndex(unsigned(i));
        // Skipped frames leave gaps in the indices, so records are matched by their stored index,
        // not their position.
        if (frame.bitmap && frame.bitmap->isValid())
            addGifSpriteFrame(frame);
    }
    return !m_frames.empty();
}

bool CacheGifBase::startCached()
{
    if (m_frames.empty() || !initWithSpriteFrame(m_frames.front()->getSpriteFrame()))
        return false;
    if (m_frames.size() > 1)
        scheduleUpdate();
    return true;
}
