#pragma once
// A node showing a rectangle of a texture at the rectangle's size. A picture
// that cannot be loaded gives an empty sprite (no texture, zero size), never
// null; code that needs to know asks getTexture().

#include <string>

#include "platform/scene/Node.h"

namespace platform {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    // An empty sprite.
    static Sprite* create();
    // A picture name (through the texture cache, loaded when missing) or a
    // full file path; an empty sprite when it cannot be loaded.
    static Sprite* create(const std::string& name);
    // The whole texture; a null texture gives an empty sprite.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; null when the key is unknown.
    static Sprite* createWithSpriteFrameName(const std::string& key);
    ~Sprite() override;

    bool init() override;
    // False (and an empty sprite) when the picture cannot be loaded.
    bool initWithFile(const std::string& name);
    // A null texture gives an empty sprite (and true).
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    // False for a null frame.
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole of `texture` (rectangle and size follow it); null empties the sprite.
    void setTexture(Texture* texture);
    // Loads a picture as setTexture; false (sprite unchanged) when it cannot be loaded.
    bool setTexture(const std::string& name);
    Texture* getTexture() const { return m_texture; }
    // Texels of the texture shown (top-left origin); the content size follows.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }
    // Shows the frame's texture and rectangle; null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    // Whether the sprite currently shows this frame's texture and rectangle.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    Sprite() = default;

private:
    void assignTexture(Texture* texture);

    Texture* m_texture = nullptr;
    Rect m_textureRect;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace platform
