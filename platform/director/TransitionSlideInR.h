#pragma once
// Slides the incoming scene in from the right over the outgoing one.

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionSlideInR : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionSlideInR* create(float duration, Scene* scene);
    std::string getKind() const override { return "slideInR"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;
};

}  // namespace platform
