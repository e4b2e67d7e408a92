#pragma once
// A push button: normal, pressed and disabled pictures (each may be missing),
// an optional title centred on it. Without scale-9 the button's size follows
// its normal picture; with scale-9 the pictures stretch to setContentSize.

#include <string>

#include "platform/ui/Widget.h"

namespace platform {
class Label;
}

namespace platform::ui {

class Button : public Widget {
public:
    // An empty name leaves that picture out; a missing picture is left out
    // too (the button still exists). Null only when out of memory.
    static Button* create(const std::string& normalImage = "", const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType type = TextureResType::LOCAL);
    ~Button() override;
    using Widget::init;
    // The set-up behind create(); false when it fails.
    bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
              TextureResType type);

    // Replaces all three pictures (empty or missing names leave a picture out).
    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // The picture drawn in the current state (pressed, disabled, normal), or null.
    Texture* getShownTexture() const;
    // True while the shown picture is tinted gray (disabled or not bright, no disabled picture).
    bool isShownGrayed() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    // With scale-9 the pictures stretch to this size; without it the normal picture's size wins.
    void setContentSize(const Size& size) override;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return m_titleFontSize; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return m_titleFontName; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return m_titleColor; }
    // The title's label, or null while no title was set.
    Label* getTitleRenderer() const { return m_title; }

    // Draws the picture of the current state stretched over the content size.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) override;
    // For the create() factories; use those.
    Button() = default;

private:
    void setPicture(Texture*& slot, const std::string& name, TextureResType type);
    void fitToPicture();
    void placeTitle();
    void ensureTitle();

    Texture* m_normal = nullptr;
    Texture* m_pressed = nullptr;
    Texture* m_disabled = nullptr;
    bool m_scale9 = false;
    Label* m_title = nullptr;
    float m_titleFontSize = 14.f;
    std::string m_titleFontName = "Arial";
    Color3B m_titleColor = Color3B::WHITE;
};

}  // namespace platform::ui
