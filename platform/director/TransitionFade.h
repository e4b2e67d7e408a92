#pragma once
// Fades the outgoing scene to black, then the incoming one in from black.

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionFade : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionFade* create(float duration, Scene* scene);
    std::string getKind() const override { return "fade"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;
};

}  // namespace platform
