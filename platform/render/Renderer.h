#pragma once
// The drawing seam between the scene graph and a backend (platform/sdl).
// Local rectangles are in node space (origin bottom-left, y up); the
// transform maps them to window space. Source rectangles are in texels with
// the origin at the top-left of the texture.

#include <cstdint>
#include <string>

#include "platform/base/Types.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual Size getOutputSize() const = 0;
    // Clears the current target.
    virtual void clear(const Color4B& color) = 0;
    virtual void drawTexture(Texture& texture, const Rect& sourceTexels, const Rect& localRect,
                             const AffineTransform& nodeToWorld, const Color4B& tint) = 0;
    virtual void drawSolidRect(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color) = 0;
    // Clip to a window-space rectangle (nested clips intersect).
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    // Redirects drawing into a render texture until endTarget(); saves and
    // restores the viewport, scale and clip of the previous target.
    virtual void beginTarget(RenderTexture& target) = 0;
    virtual void endTarget() = 0;
    // Processes queued work now.
    virtual void flush() = 0;
    // Reads the current target back as RGBA, rows top-down.
    virtual bool readPixels(Image& out) = 0;
    // Shows the finished frame (window) or keeps it for screenshots (headless).
    virtual void present() = 0;
};

}  // namespace platform
