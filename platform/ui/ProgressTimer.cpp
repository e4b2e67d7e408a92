/*
 * Turns a percentage into a visible rectangle in node space, then maps that rectangle to the
 * matching texels of a retained sprite and draws only those. The sprite supplies the texture,
 * colour and opacity but is not drawn itself.
 */
#include "platform/ui/ProgressTimer.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/Sprite.h"

namespace platform {

namespace {
// The shown span [low, low + length] of one axis, in fractions of the picture.
void span(float midpoint, float rate, float fraction, float& low, float& length)
{
    // With rate 1, fraction 0.25 and midpoint 0.5, the length is 0.25 and the low end 0.375; rate
    // 0 gives length 1 from 0.
    length = 1.f - rate * (1.f - fraction);
    low = midpoint * (1.f - length);
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return createWithInit<ProgressTimer>(sprite);
}

ProgressTimer::~ProgressTimer()
{
    if (m_sprite)
        m_sprite->release();
}

bool ProgressTimer::init(Sprite* sprite)
{
    if (!sprite || !Node::init())
        return false;
    // Balanced by the release in the destructor, which finds null if this point was never reached.
    sprite->retain();
    m_sprite = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    // Within 0..1 the shown span cannot leave the picture.
    m_midpoint = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    m_changeRate = Vec2(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.f, 100.f);
}

Rect ProgressTimer::getVisibleRect() const
{
    const Size& size = getContentSize();
    if (m_type != Type::BAR)
        return Rect(Vec2(), size);
    const float fraction = m_percentage / 100.f;
    float lowX = 0.f, lengthX = 1.f, lowY = 0.f, lengthY = 1.f;
    span(m_midpoint.x, m_changeRate.x, fraction, lowX, lengthX);
    span(m_midpoint.y, m_changeRate.y, fraction, lowY, lengthY);
    return Rect(lowX * size.width, lowY * size.height, lengthX * size.width, lengthY * size.height);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    Texture* texture = m_sprite->getTexture();
    const Size& size = getContentSize();
    const Rect shown = getVisibleRect();
    // Also keeps the divisions below from dividing by zero.
    if (!texture || size.width <= 0.f || size.height <= 0.f || shown.size.width <= 0.f || shown.size.height <= 0.f)
        return;
    // Node space grows upwards, texels grow downwards from the top-left corner.
    const Rect& texels = m_sprite->getTextureRect();
    const float sx = texels.size.width / size.width;
    const float sy = texels.size.height / size.height;
    // The top of the shown part sets the source's first row: for a node 100 high over 50 texels,
    // showing the bottom 25 starts (100 - 25) * 0.5 = 37.5 texels down and takes 12.5.
    const Rect source(texels.origin.x + shown.getMinX() * sx, texels.origin.y + (size.height - shown.getMaxY()) * sy,
                      shown.size.width * sx, shown.size.height * sy);
    const Color3B& color = m_sprite->getColor();
    // The two opacities multiply: 128 and 128 give 16384 / 255, cut to 64.
    const auto alpha = std::uint8_t(unsigned(opacity) * m_sprite->getOpacity() / 255);
    renderer.drawTexture(*texture, source, shown, nodeToWorld, Color4B{color.r, color.g, color.b, alpha});
}

}  // namespace platform
