/*
 * Draws a node and its children inside a clip rectangle, pushed on the renderer before the
 * ordinary visit and popped after it.
 */
#include "platform/scene/ClippingRectangleNode.h"

#include "platform/render/Renderer.h"

namespace platform {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion)
{
    ClippingRectangleNode* node = createWithInit<ClippingRectangleNode>();
    if (node)
        node->setClippingRegion(clippingRegion);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity)
{
    if (!isVisible())
        return;
    if (!m_enabled) {
        Node::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    // Node::visit() applies the node's transform itself and so still gets `parentToWorld`; the
    // region needs the combined one.
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    renderer.pushClip(nodeToWorld.applyToRect(m_region));
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
}

}  // namespace platform
