#include "platform/director/TransitionPageTurn.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace platform {

namespace {

// The width of the page's shaded turning edge, as a share of the window.
constexpr float kEdgeShare = 0.08f;

}  // namespace

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards)
{
    return createWithInit<TransitionPageTurn>(duration, scene, backwards);
}

bool TransitionPageTurn::init(float duration, Scene* scene, bool backwards)
{
    m_backwards = backwards;
    return TransitionScene::init(duration, scene);
}

void TransitionPageTurn::drawTransition(Renderer& renderer, float t)
{
    const Size win = windowSize();
    // Forwards the outgoing page narrows towards the left; backwards the
    // incoming page widens from the left over the outgoing one.
    Scene* under = m_backwards ? getOutScene() : getInScene();
    Scene* page = m_backwards ? getInScene() : getOutScene();
    const float share = m_backwards ? t : 1.f - t;
    const float pageWidth = win.width * share;
    drawScene(renderer, under, AffineTransform::identity());
    if (pageWidth <= 0.f)
        return;
    renderer.pushClip(Rect(0.f, 0.f, pageWidth, win.height));
    drawScene(renderer, page, AffineTransform::identity());
    renderer.popClip();
    const float edge = std::min(pageWidth, win.width * kEdgeShare);
    renderer.drawSolidRect(Rect(pageWidth - edge, 0.f, edge, win.height), AffineTransform::identity(),
                           Color4B{235, 235, 235, 200});
}

}  // namespace platform
