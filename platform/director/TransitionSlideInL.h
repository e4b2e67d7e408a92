#pragma once
// Slides the incoming scene in from the left over the outgoing one.

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionSlideInL : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionSlideInL* create(float duration, Scene* scene);
    std::string getKind() const override { return "slideInL"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;
};

}  // namespace platform
