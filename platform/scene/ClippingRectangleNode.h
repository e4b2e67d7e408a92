#pragma once
// Draws its children clipped to a rectangle in its own space.

#include "platform/scene/Node.h"

namespace platform {

class ClippingRectangleNode : public Node {
public:
    // Null only when out of memory.
    static ClippingRectangleNode* create(const Rect& clippingRegion);
    void setClippingRegion(const Rect& region) { m_region = region; }
    const Rect& getClippingRegion() const { return m_region; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;
    ClippingRectangleNode() = default;

private:
    Rect m_region;
    bool m_enabled = true;
};

}  // namespace platform
