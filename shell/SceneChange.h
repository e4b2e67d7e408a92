#pragma once
// Replacing the running scene through the transitions the screens use.

namespace platform {
class Scene;
}

enum class SceneChangeKind {
    Fade,
    FadeDown,
    SlideInRight,
    SlideInLeft,
    FlipX,
    SplitCols,
    PageTurnForwards,
    PageTurnBackwards,
};

// Replaces the running scene with `scene` through the transition of `seconds`;
// does nothing when `scene` is null.
void changeScene(platform::Scene* scene, SceneChangeKind kind, float seconds);
