#pragma once
// Splits the outgoing scene into columns that move up and down alternately, uncovering the incoming one.

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionSplitCols : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionSplitCols* create(float duration, Scene* scene);
    std::string getKind() const override { return "splitCols"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;
};

}  // namespace platform
