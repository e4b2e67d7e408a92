#pragma once
// A layer filled with one colour; window sized unless given a size. Its
// opacity is the colour's alpha.

#include "platform/scene/Layer.h"

namespace platform {

class ColorLayer : public Layer {
public:
    // Null only when out of memory.
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    ColorLayer() = default;
};

}  // namespace platform
