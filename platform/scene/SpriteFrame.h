#pragma once
// A texture and the rectangle of it (texels, top-left origin) that a sprite shows.

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace platform {

class Texture;

class SpriteFrame : public Ref {
public:
    // Null for a null texture.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    // The whole texture; null for a null texture.
    static SpriteFrame* createWithTexture(Texture* texture);
    ~SpriteFrame() override;
    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    SpriteFrame() = default;
    bool init(Texture* texture, const Rect& rect);

private:
    Texture* m_texture = nullptr;
    Rect m_rect;
};

}  // namespace platform
