#pragma once
// The drawing seam between the scene graph and a backend (platform/sdl).
// Local rectangles are in node space (origin bottom-left, y up); the
// transform maps them to window space. Source rectangles are in texels with
// the origin at the top-left of the texture.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Size in pixels of the current target (the window or a render texture).
    virtual Size getOutputSize() const = 0;
    // Clears the whole current target (the clip does not apply).
    virtual void clear(const Color4B& color) = 0;
    // Draws `sourceTexels` of `texture` over `localRect`, modulated by `tint`; an empty texture draws nothing.
    virtual void drawTexture(Texture& texture, const Rect& sourceTexels, const Rect& localRect,
                             const AffineTransform& nodeToWorld, const Color4B& tint) = 0;
    // Fills `localRect` with `color` (alpha-blended).
    virtual void drawSolidRect(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color) = 0;
    // Clip to a window-space rectangle (nested clips intersect).
    virtual void pushClip(const Rect& worldRect) = 0;
    // Restores the clip before the last pushClip(); without one it does nothing.
    virtual void popClip() = 0;
    // Redirects drawing into a render texture until endTarget(); saves and
    // restores the viewport, scale and clip of the previous target.
    virtual void beginTarget(RenderTexture& target) = 0;
    // Returns to the previous target; without a beginTarget() it does nothing.
    virtual void endTarget() = 0;
    // Processes queued work now: the backend's drawing, then the work queued with enqueue().
    virtual void flush() = 0;
    // Reads the current target back as RGBA, rows top-down; false (empty image) on failure.
    virtual bool readPixels(Image& out) = 0;
    // Shows the finished frame (window) or keeps it for screenshots (headless);
    // queued work runs first.
    virtual void present() = 0;

    // Queues work (e.g. a render texture's save) for the next flush() or present().
    void enqueue(std::function<void()> work) { m_queued.push_back(std::move(work)); }
    // Number of queued pieces of work.
    std::size_t queuedWorkCount() const { return m_queued.size(); }

protected:
    // Runs the queued work in order, also work queued while it runs.
    void runQueuedWork();

private:
    std::vector<std::function<void()>> m_queued;
};

}  // namespace platform
