/*
 * Holds one reference to its sprite frame until replaced or destroyed.
 */
#include "gif/GifSprieFrame.h"

GifSprieFrame::GifSprieFrame(unsigned delay, int index, platform::SpriteFrame* frame) : m_delay(delay), m_index(index)
{
    setSpriteFrame(frame);
}

GifSprieFrame::~GifSprieFrame()
{
    if (m_spriteFrame)
        m_spriteFrame->release();
}

void GifSprieFrame::setSpriteFrame(platform::SpriteFrame* frame)
{
    // Retaining before releasing keeps the frame alive when the same one is set again.
    if (frame)
        frame->retain();
    if (m_spriteFrame)
        m_spriteFrame->release();
    m_spriteFrame = frame;
}
