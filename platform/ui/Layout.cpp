/*
 * Fills a widget's area with a solid colour and a picture over it and, when clipping is on, wraps
 * the whole visit in a clip rectangle of the widget's size.
 */
#include "platform/ui/Layout.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform::ui {

Layout* Layout::create()
{
    return createWithInit<Layout>();
}

Layout::~Layout()
{
    removeBackGroundImage();
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type)
{
    Texture* texture = loadPicture(name, type);
    // Retained before the old one is released, since setting the same picture again may give the
    // same object. A failed load still removes the old picture.
    if (texture)
        texture->retain();
    removeBackGroundImage();
    m_backGroundImage = texture;
}

void Layout::removeBackGroundImage()
{
    if (m_backGroundImage)
        m_backGroundImage->release();
    m_backGroundImage = nullptr;
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity)
{
    if (!m_clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    // Clips apply in world space, and each push needs its pop after the visit.
    renderer.pushClip(nodeToWorld.applyToRect(Rect(Vec2(), getContentSize())));
    Widget::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    if (m_colorType == BackGroundColorType::SOLID) {
        // The two opacities multiply: 200 under 128 gives 200 * 128 / 255 = 100.
        const auto alpha = std::uint8_t(unsigned(m_backGroundOpacity) * opacity / 255);
        renderer.drawSolidRect(Rect(Vec2(), getContentSize()), nodeToWorld,
                               Color4B{m_backGroundColor.r, m_backGroundColor.g, m_backGroundColor.b, alpha});
    }
    if (m_backGroundImage)
        drawPicture(renderer, *m_backGroundImage, getContentSize(), nodeToWorld, getColor(), opacity);
}

}  // namespace platform::ui
