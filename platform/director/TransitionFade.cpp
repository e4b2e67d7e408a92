#include "platform/director/TransitionFade.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace platform {

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return createWithInit<TransitionFade>(duration, scene);
}

void TransitionFade::drawTransition(Renderer& renderer, float t)
{
    // Black covers the outgoing scene in the first half and uncovers the incoming one in the second.
    const bool firstHalf = t < 0.5f;
    drawScene(renderer, firstHalf ? getOutScene() : getInScene(), AffineTransform::identity());
    const float cover = firstHalf ? t * 2.f : (1.f - t) * 2.f;
    drawCurtain(renderer, Color4B{0, 0, 0, static_cast<std::uint8_t>(std::lround(cover * 255.f))});
}

}  // namespace platform
