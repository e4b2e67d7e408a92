#pragma once
// A plain container widget: a content size in its own units, an optional
// background colour or picture, optional clipping of its children to its
// content rectangle. It takes no touches itself unless touch enabled, so
// it never blocks widgets under it.

#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    // An empty container of size zero; null only when out of memory.
    static Layout* create();
    ~Layout() override;

    // Solid background drawn under the children (NONE by default).
    void setBackGroundColorType(BackGroundColorType type) { m_colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color) { m_backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return m_backGroundColor; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { m_backGroundOpacity = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return m_backGroundOpacity; }
    // Picture stretched over the content size; a missing picture shows none.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    bool hasBackGroundImage() const { return m_backGroundImage != nullptr; }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const override { return m_clipping; }

    // Draws the children inside a clip rectangle when clipping is on.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;
    // Draws the background colour, then the background picture.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    // For the create() factories; use those.
    Layout() = default;

private:
    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_backGroundColor;
    std::uint8_t m_backGroundOpacity = 255;
    Texture* m_backGroundImage = nullptr;
    bool m_clipping = false;
};

}  // namespace platform::ui
