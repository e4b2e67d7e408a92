#pragma once
// A scene that takes over from the running one and hands over to `scene`
// after its duration. The incoming scene enters when the transition starts;
// the outgoing one keeps running until the end and then exits. The Director
// delivers no input while a transition runs.

#include <string>

#include "platform/scene/Scene.h"

namespace platform {

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    using Scene::init;
    // False for a null scene.
    bool init(float duration, Scene* scene);

    // The kind the Director records ("fade", "flipX", ...).
    virtual std::string getKind() const = 0;
    float getDuration() const { return m_duration; }
    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    bool isFinished() const { return m_finished; }
    // Progress 0..1 of the transition.
    float getProgress() const;

    // Called by the Director as it becomes the running scene.
    void start(Scene* outgoing);
    // Ends the transition now: the outgoing scene exits and the incoming one
    // is handed to the Director.
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;

protected:
    // Draws both scenes at progress t; the default shows the incoming one.
    virtual void drawTransition(Renderer& renderer, float t);
    // Draws a scene under an extra window-space transform.
    static void drawScene(Renderer& renderer, Scene* scene, const AffineTransform& transform);
    // The incoming scene slid from `startX` (window pixels) to 0 over the outgoing one.
    void drawSlideIn(Renderer& renderer, float t, float startX) const;
    // A window-sized solid rectangle.
    static void drawCurtain(Renderer& renderer, const Color4B& color);
    static Size windowSize();

private:
    float m_duration = 0.f;
    std::int64_t m_elapsedMicros = 0;
    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    bool m_finished = false;
};

}  // namespace platform
