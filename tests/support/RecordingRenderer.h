#pragma once
// A Renderer that records what it is asked to draw, for tests of drawing
// order, places and tints without a real backend.

#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace testsupport {

struct DrawCall {
    std::string kind;  // "texture", "rect", "clear", "pushClip", "popClip", "present"
    const platform::Texture* texture = nullptr;
    platform::Rect source;
    platform::Rect local;
    platform::AffineTransform transform;
    platform::Color4B color;
    // The local rectangle under the transform, in window space.
    platform::Rect worldRect() const { return transform.applyToRect(local); }
};

class RecordingRenderer : public platform::Renderer {
public:
    platform::Size getOutputSize() const override { return outputSize; }
    void clear(const platform::Color4B& color) override;
    void drawTexture(platform::Texture& texture, const platform::Rect& sourceTexels, const platform::Rect& localRect,
                     const platform::AffineTransform& nodeToWorld, const platform::Color4B& tint) override;
    void drawSolidRect(const platform::Rect& localRect, const platform::AffineTransform& nodeToWorld,
                       const platform::Color4B& color) override;
    void pushClip(const platform::Rect& worldRect) override;
    void popClip() override;
    void beginTarget(platform::RenderTexture&) override {}
    void endTarget() override {}
    void flush() override {}
    bool readPixels(platform::Image&) override { return false; }
    void present() override;

    // The calls of one kind in `frame`, in order.
    std::vector<DrawCall> callsOf(const std::string& kind) const;

    // Calls since the last clear() (one frame's drawing).
    std::vector<DrawCall> frame;
    platform::Size outputSize{480.f, 800.f};
};

}  // namespace testsupport
