#pragma once
// One collected frame of a cached GIF sprite: its delay, index and the sprite
// frame it holds (retained while held; may be null).

#include "platform/scene/SpriteFrame.h"

class GifSprieFrame {
public:
    GifSprieFrame(unsigned delay, int index, platform::SpriteFrame* frame);
    virtual ~GifSprieFrame();
    GifSprieFrame(const GifSprieFrame&) = delete;
    GifSprieFrame& operator=(const GifSprieFrame&) = delete;

    // Retains the new frame (null is fine) and releases the one held before.
    void setSpriteFrame(platform::SpriteFrame* frame);
    // The held sprite frame (may be null), the delay in ms and the frame index.
    platform::SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    unsigned getDelay() const { return m_delay; }
    int getIndex() const { return m_index; }

private:
    unsigned m_delay = 0;
    int m_index = -1;
    platform::SpriteFrame* m_spriteFrame = nullptr;
};
