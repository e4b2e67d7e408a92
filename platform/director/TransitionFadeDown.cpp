/*
 * Draws the incoming scene whole, then draws the outgoing one over it through 24 clip rectangles,
 * each shrinking towards the centre of its tile.
 */
#include "platform/director/TransitionFadeDown.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace platform {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 6;

}  // namespace

TransitionFadeDown* TransitionFadeDown::create(float duration, Scene* scene)
{
    return createWithInit<TransitionFadeDown>(duration, scene);
}

void TransitionFadeDown::drawTransition(Renderer& renderer, float t)
{
    const Size win = windowSize();
    drawScene(renderer, getInScene(), AffineTransform::identity());
    const float tileWidth = win.width / kColumns;
    const float tileHeight = win.height / kRows;
    for (int row = 0; row < kRows; ++row) {
        // Row 0 is the top one; each row starts shrinking a little after the one above.
        const float start = static_cast<float>(row) / (kRows * 2.f);
        // Each row needs half the progress range to vanish. Row 0 is gone at t = 0.5; row 5 starts
        // at 5/12 and is gone at 11/12, shortly before the end.
        const float shrink = std::clamp((t - start) * 2.f, 0.f, 1.f);
        if (shrink >= 1.f)
            continue;
        for (int column = 0; column < kColumns; ++column) {
            const float w = tileWidth * (1.f - shrink);
            const float h = tileHeight * (1.f - shrink);
            const float x = tileWidth * static_cast<float>(column) + (tileWidth - w) / 2.f;
            // Here y grows upwards, so a full tile of row 0 sits at win.height - tileHeight.
            const float y = win.height - tileHeight * static_cast<float>(row + 1) + (tileHeight - h) / 2.f;
            renderer.pushClip(Rect(x, y, w, h));
            drawScene(renderer, getOutScene(), AffineTransform::identity());
            renderer.popClip();
        }
    }
}

}  // namespace platform
