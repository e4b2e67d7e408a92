/*
 * Pairs a texture with a rectangle of it and keeps the texture retained from init() until
 * destruction.
 */
#include "platform/scene/SpriteFrame.h"

#include "platform/render/Texture.h"

namespace platform {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect)
{
    return createWithInit<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture)
{
    if (!texture)
        return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

SpriteFrame::~SpriteFrame()
{
    if (m_texture)
        m_texture->release();
}

bool SpriteFrame::init(Texture* texture, const Rect& rect)
{
    // Failing before the retain leaves m_texture null, so the destructor has nothing to release.
    if (!texture)
        return false;
    texture->retain();
    m_texture = texture;
    m_rect = rect;
    return true;
}

}  // namespace platform
