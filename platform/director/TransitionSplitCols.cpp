#include "platform/director/TransitionSplitCols.h"

#include "platform/render/Renderer.h"

namespace platform {

namespace {

constexpr int kColumns = 3;

}  // namespace

TransitionSplitCols* TransitionSplitCols::create(float duration, Scene* scene)
{
    return createWithInit<TransitionSplitCols>(duration, scene);
}

void TransitionSplitCols::drawTransition(Renderer& renderer, float t)
{
    const Size win = windowSize();
    drawScene(renderer, getInScene(), AffineTransform::identity());
    const float columnWidth = win.width / kColumns;
    for (int column = 0; column < kColumns; ++column) {
        // Even columns go up, odd ones down, each carrying its slice of the outgoing scene.
        AffineTransform shift;
        shift.ty = (column % 2 == 0 ? 1.f : -1.f) * win.height * t;
        renderer.pushClip(Rect(columnWidth * static_cast<float>(column), shift.ty, columnWidth, win.height));
        drawScene(renderer, getOutScene(), shift);
        renderer.popClip();
    }
}

}  // namespace platform
