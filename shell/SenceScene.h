#pragma once
// The one way a screen class hands its layer over as a scene to run.

namespace platform {
class Layer;
class Scene;
}  // namespace platform

class SenceScene {
public:
    SenceScene() = delete;

    // A new scene holding `layer`; null when `layer` is null (its set-up failed).
    static platform::Scene* holding(platform::Layer* layer);
};
