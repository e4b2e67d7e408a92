#pragma once
// Turns the outgoing scene away like a page from the right edge (forwards),
// or turns the incoming one in over it (backwards).

#include "platform/director/TransitionScene.h"

namespace platform {

class TransitionPageTurn : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    bool init(float duration, Scene* scene, bool backwards);
    std::string getKind() const override { return m_backwards ? "pageTurnBackward" : "pageTurn"; }

protected:
    void drawTransition(Renderer& renderer, float t) override;

private:
    bool m_backwards = false;
};

}  // namespace platform
