#pragma once
// The Renderer on SDL's 2D renderer: textured, rotated, tinted quads, alpha
// blending, clipping and render targets. Our coordinates have their origin at
// the bottom-left; SDL's at the top-left, so y is flipped against the height of
// the current target. Each Texture gets its SDL texture on first use and again
// when its pixels change.

#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/render/Renderer.h"

namespace platform::sdl {

class SdlRenderer : public Renderer {
public:
    // Takes ownership of `renderer`; `presents` is false for a software
    // renderer on a surface (headless), whose frame stays in the surface.
    SdlRenderer(SDL_Renderer* renderer, bool presents);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Size getOutputSize() const override;
    void clear(const Color4B& color) override;
    void drawTexture(Texture& texture, const Rect& sourceTexels, const Rect& localRect,
                     const AffineTransform& nodeToWorld, const Color4B& tint) override;
    void drawSolidRect(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void beginTarget(RenderTexture& target) override;
    void endTarget() override;
    void flush() override;
    bool readPixels(Image& out) override;
    void present() override;

    // The SDL renderer (for the backend; not for drawing around this class).
    SDL_Renderer* native() const { return m_renderer; }
    // The SDL texture mirroring `texture`, created or refreshed as needed; null for an empty texture.
    SDL_Texture* textureFor(Texture& texture) { return ensureTexture(texture, false); }

private:
    struct TargetState {
        SDL_Texture* target = nullptr;
        SDL_Rect viewport{};
        float scaleX = 1.f;
        float scaleY = 1.f;
        std::vector<SDL_Rect> clips;
    };

    SDL_Texture* ensureTexture(Texture& texture, bool asTarget);
    // Our y runs up from the bottom of the current target; SDL's down from its top.
    void updateTargetHeight();
    void applyClip();

    SDL_Renderer* m_renderer;
    bool m_presents;
    // Textures' SDL objects die with the SDL renderer; they check this token
    // before destroying themselves.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::uint64_t m_generation;
    float m_targetHeight = 0.f;
    std::vector<TargetState> m_targets;
    std::vector<SDL_Rect> m_clips;
    SDL_Texture* m_currentTarget = nullptr;
};

}  // namespace platform::sdl
