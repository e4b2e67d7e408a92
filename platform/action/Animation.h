#pragma once
// The frames of a frame animation: pictures shown for `delayPerUnit` seconds
// each, `loops` times. A picture that cannot be loaded keeps its time slot
// but shows nothing new; an animation of no frames is harmless.

#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

class SpriteFrame;

class Animation : public Ref {
public:
    // Null only when out of memory.
    static Animation* create();
    // Null frames keep their time slot.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    ~Animation() override;
    bool init() { return true; }

    // Adds a frame showing the whole picture, taken from the texture cache or loaded.
    void addSpriteFrameWithFile(const std::string& name);
    // Adds a frame; null keeps an empty time slot.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    // Whether the sprite goes back to the picture it had before, at the end.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    // One loop's duration in seconds.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }

private:
    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0.f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace platform
