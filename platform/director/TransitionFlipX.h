#pragma once
// Turns the outgoing scene edge-on about the vertical middle line, then the incoming one face-on.

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionFlipX : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionFlipX* create(float duration, Scene* scene);
    std::string getKind() const override { return "flipX"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;
};

}  // namespace platform
