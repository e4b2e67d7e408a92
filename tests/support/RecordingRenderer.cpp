/*
 * Turns renderer calls into DrawCall entries appended to one list, so a test can read back what
 * was drawn and in which order. clear() starts the list anew, which makes it hold a single frame
 * as long as each frame begins with a clear. Fields a call has no use for are filled with default
 * values.
 */
#include "tests/support/RecordingRenderer.h"

namespace testsupport {

void RecordingRenderer::clear(const platform::Color4B& color)
{
    // The old frame goes first, so the clear itself is entry 0 of the new one.
    frame.clear();
    DrawCall call;
    call.kind = "clear";
    call.color = color;
    frame.push_back(call);
}

void RecordingRenderer::drawTexture(platform::Texture& texture, const platform::Rect& sourceTexels,
                                    const platform::Rect& localRect, const platform::AffineTransform& nodeToWorld,
                                    const platform::Color4B& tint)
{
    // Only the texture's address is kept, so a test must not follow it once the texture is
    // destroyed.
    frame.push_back(DrawCall{"texture", &texture, sourceTexels, localRect, nodeToWorld, tint});
}

void RecordingRenderer::drawSolidRect(const platform::Rect& localRect, const platform::AffineTransform& nodeToWorld,
                                      const platform::Color4B& color)
{
    frame.push_back(DrawCall{"rect", nullptr, platform::Rect(), localRect, nodeToWorld, color});
}

void RecordingRenderer::pushClip(const platform::Rect& worldRect)
{
    frame.push_back(DrawCall{"pushClip", nullptr, platform::Rect(), worldRect, platform::AffineTransform(), {}});
}

void RecordingRenderer::popClip()
{
    frame.push_back(DrawCall{"popClip", nullptr, platform::Rect(), platform::Rect(), platform::AffineTransform(), {}});
}

std::vector<DrawCall> RecordingRenderer::callsOf(const std::string& kind) const
{
    std::vector<DrawCall> found;
    for (const DrawCall& call : frame)
        if (call.kind == kind)
            found.push_back(call);
    return found;
}

void RecordingRenderer::present()
{
    frame.push_back(DrawCall{"present", nullptr, platform::Rect(), platform::Rect(), platform::AffineTransform(), {}});
}

}  // namespace testsupport
