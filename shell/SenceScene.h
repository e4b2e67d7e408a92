#pragma once
// The one way a screen class hands its layer over as a scene to run. Once
// such a scene is done (left and let go), the texture cache drops what the
// screen loaded only for itself; the shared pictures stay.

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
