/*
 * Uses the shared slide with a positive start offset: at t = 0.25 three quarters of the window
 * width remain.
 */
#include "platform/director/TransitionSlideInR.h"

namespace platform {

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene)
{
    return createWithInit<TransitionSlideInR>(duration, scene);
}

void TransitionSlideInR::drawTransition(Renderer& renderer, float t)
{
    drawSlideIn(renderer, t, windowSize().width);
}

}  // namespace platform
