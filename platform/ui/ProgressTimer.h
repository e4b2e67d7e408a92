#pragma once
// Shows part of a sprite's picture by a percentage. Bar type: along each axis
// with a change rate of 1 the shown part is percentage/100 of the picture,
// laid out about the midpoint (0: grows from the left/bottom edge, 1: from
// the right/top edge); an axis with rate 0 is always shown whole. Radial
// progress is not supported: a radial timer shows its whole picture.

#include <cstdint>

#include "platform/action/ProgressTarget.h"
#include "platform/scene/Node.h"

namespace platform {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { RADIAL, BAR };

    // Null for a null sprite. The sprite is kept, not added as a child.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    using Node::init;
    // The set-up behind create(); false when it fails.
    bool init(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Fractions of the picture's size; each clamped to 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_changeRate; }
    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return m_percentage; }
    Sprite* getSprite() const { return m_sprite; }
    // The part of the picture shown now, in node space.
    Rect getVisibleRect() const;

    // Draws the shown part of the sprite's picture.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    // For the create() factories; use those.
    ProgressTimer() = default;

private:
    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1.f, 1.f};
    float m_percentage = 0.f;
};

}  // namespace platform
