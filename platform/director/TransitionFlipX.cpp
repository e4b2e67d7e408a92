/*
 * Squeezes one scene horizontally, switching scenes at t = 0.5, where the width is near zero.
 */
#include "platform/director/TransitionFlipX.h"

#include <cmath>
#include <numbers>

namespace platform {

TransitionFlipX* TransitionFlipX::create(float duration, Scene* scene)
{
    return createWithInit<TransitionFlipX>(duration, scene);
}

void TransitionFlipX::drawTransition(Renderer& renderer, float t)
{
    // The turning scene's width follows the cosine of the turn angle.
    const bool firstHalf = t < 0.5f;
    const float angle = static_cast<float>(std::numbers::pi) * t;
    const float width = std::fabs(std::cos(angle));
    const float middle = windowSize().width / 2.f;
    AffineTransform squeeze;
    squeeze.a = width;
    // Keeps the middle line in place: with a window 800 wide and width 0.5, the scene spans 200 to
    // 600.
    squeeze.tx = middle - middle * width;
    drawScene(renderer, firstHalf ? getOutScene() : getInScene(), squeeze);
}

}  // namespace platform
