#pragma once
// Shrinks the outgoing scene away in tiles, row by row from the top, uncovering the incoming one.

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionFadeDown : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionFadeDown* create(float duration, Scene* scene);
    std::string getKind() const override { return "fadeDown"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;
};

}  // namespace platform
