/*
 * Uses the shared slide with a negative start offset, so the incoming scene begins one window
 * width to the left.
 */
#include "platform/director/TransitionSlideInL.h"

namespace platform {

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene)
{
    return createWithInit<TransitionSlideInL>(duration, scene);
}

void TransitionSlideInL::drawTransition(Renderer& renderer, float t)
{
    drawSlideIn(renderer, t, -windowSize().width);
}

}  // namespace platform
