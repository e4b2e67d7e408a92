/*
 * Keeps one retained frame per key in a single shared map. Lookups hand out the stored pointer
 * without retaining it, so a caller that needs the frame after its removal or replacement must
 * retain it.
 */
#include "platform/scene/SpriteFrameCache.h"

#include "platform/scene/SpriteFrame.h"

namespace platform {

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& key)
{
    if (!frame)
        return;
    // Comes before the release below, so adding the same frame again under its key cannot destroy
    // it.
    frame->retain();
    auto it = m_frames.find(key);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(key, frame);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& key) const
{
    auto it = m_frames.find(key);
    return it == m_frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& key)
{
    auto it = m_frames.find(key);
    if (it == m_frames.end())
        return;
    SpriteFrame* frame = it->second;
    m_frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames()
{
    std::map<std::string, SpriteFrame*> frames;
    // Empties the cache before the first release.
    frames.swap(m_frames);
    for (auto& entry : frames)
        entry.second->release();
}

}  // namespace platform
