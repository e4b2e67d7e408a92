/*
 * Builds sprites from a picture, a texture or a frame, and draws the chosen rectangle of the
 * texture. The setters and the successful init methods end in setTextureRect(), which makes the
 * content size follow the rectangle, while assignTexture() alone swaps the retained texture.
 * draw() fills the current content size, so a setContentSize() made after the rectangle was set
 * stretches the picture.
 */
#include "platform/scene/Sprite.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/SpriteFrameCache.h"

namespace platform {

namespace {

// new, the given init, autorelease; null when the init fails.
template <class Init>
Sprite* makeSprite(Init init)
{
    // The nothrow form gives null when memory runs out, which skips the init and makes the delete
    // below a no-op.
    Sprite* sprite = new (std::nothrow) Sprite();
    if (sprite && init(*sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

Sprite* Sprite::create()
{
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& name)
{
    Sprite* sprite = create();
    if (sprite)
        sprite->initWithFile(name);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return makeSprite([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    return makeSprite([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return makeSprite([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& key)
{
    // An unknown key yields a null frame, which initWithSpriteFrame() rejects, so makeSprite()
    // deletes the new sprite and returns null.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(key));
}

Sprite::~Sprite()
{
    if (m_texture)
        m_texture->release();
}

bool Sprite::init()
{
    return initWithTexture(nullptr);
}

bool Sprite::initWithFile(const std::string& name)
{
    Texture* texture = name.empty() ? nullptr : TextureCache::getInstance()->addImage(name);
    // Runs even for a null texture, so a failed load clears the previous picture; setTexture(name)
    // keeps it instead.
    initWithTexture(texture);
    return texture != nullptr;
}

bool Sprite::initWithTexture(Texture* texture)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    assignTexture(texture);
    setTextureRect(texture ? rect : Rect());
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return false;
    return initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::assignTexture(Texture* texture)
{
    // Retaining before releasing keeps the texture alive when the same one is assigned again and
    // this sprite holds its last reference.
    if (texture)
        texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

void Sprite::setTexture(Texture* texture)
{
    assignTexture(texture);
    setTextureRect(texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

bool Sprite::setTexture(const std::string& name)
{
    Texture* texture = TextureCache::getInstance()->addImage(name);
    if (!texture)
        return false;
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    assignTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    // Compares contents rather than frame identity: two frame objects with the same texture and
    // rectangle both match.
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_textureRect;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    if (!m_texture || opacity == 0)
        return;
    const Size& size = getContentSize();
    AffineTransform transform = nodeToWorld;
    if (m_flippedX || m_flippedY) {
        // Mirror inside the content rectangle so the sprite stays in place.
        AffineTransform flip;
        flip.a = m_flippedX ? -1.f : 1.f;
        flip.d = m_flippedY ? -1.f : 1.f;
        // Negating an axis moves the picture to the other side of the origin, and the shift brings
        // it back. With a width of 40, x becomes 40 - x, so the edges 0 and 40 trade places.
        flip.tx = m_flippedX ? size.width : 0.f;
        flip.ty = m_flippedY ? size.height : 0.f;
        transform = nodeToWorld.concat(flip);
    }
    const Color3B& c = getColor();
    renderer.drawTexture(*m_texture, m_textureRect, Rect(Vec2(), size), transform, Color4B{c.r, c.g, c.b, opacity});
}

}  // namespace platform
