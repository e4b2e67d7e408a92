/*
 * Fills its content rectangle with one colour, stored in two parts: red, green and blue as the
 * node colour, alpha as the node opacity. Drawing joins them again using the opacity passed down
 * the tree, so alpha 128 under a parent of opacity 128 draws at 64.
 */
#include "platform/scene/ColorLayer.h"

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"

namespace platform {

ColorLayer* ColorLayer::create()
{
    return createWithInit<ColorLayer>();
}

ColorLayer* ColorLayer::create(const Color4B& color)
{
    ColorLayer* layer = create();
    if (layer)
        layer->initWithColor(color);
    return layer;
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    ColorLayer* layer = create();
    if (layer)
        layer->initWithColor(color, width, height);
    return layer;
}

bool ColorLayer::init()
{
    return initWithColor(Color4B::TRANSPARENT);
}

// Reads the window size once, so a later change of window size does not resize the layer.
bool ColorLayer::initWithColor(const Color4B& color)
{
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height)
{
    // Also serves to restyle an existing layer, as it only overwrites size, colour and opacity.
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    if (opacity == 0)
        return;
    const Color3B& c = getColor();
    renderer.drawSolidRect(Rect(Vec2(), getContentSize()), nodeToWorld, Color4B{c.r, c.g, c.b, opacity});
}

}  // namespace platform
