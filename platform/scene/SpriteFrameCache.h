#pragma once
// Sprite frames by key (the frames of GIF sprites and frame animations).

#include <map>
#include <string>

namespace platform {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Retains the frame under `key`, replacing an earlier one; a null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& key);
    // Null when no frame is held under the key.
    SpriteFrame* getSpriteFrameByName(const std::string& key) const;
    void removeSpriteFrameByName(const std::string& key);
    void removeSpriteFrames();
    std::size_t size() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, SpriteFrame*> m_frames;
};

}  // namespace platform
