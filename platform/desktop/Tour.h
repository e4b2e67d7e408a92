#pragma once
// The headless tour: the app drives itself as a child would and a PNG
// screenshot is written for each step. Positions are percent (0-100) of the
// window's width and height, with the origin at the bottom-left corner.

#include <string>

#include "platform/base/Types.h"
#include "platform/director/TransitionScene.h"
#include "platform/scene/Scene.h"

namespace platform {

class TourDriver {
public:
    // Screenshots go into `directory` (created when missing).
    explicit TourDriver(std::string directory);

    // Touch 0 down, one frame, up, one frame.
    void tap(float xPercent, float yPercent);
    // One finger's phases; each runs no frame by itself.
    void touchDown(int id, float xPercent, float yPercent);
    void touchMove(int id, float xPercent, float yPercent);
    void touchUp(int id, float xPercent, float yPercent);
    // The back key pressed and released, then one frame.
    void back();
    // Types into the focused edit box (no frame runs); false when none has the focus.
    bool typeText(const std::string& utf8);
    // Runs as many frames as `seconds` holds (at least one).
    void step(double seconds);
    // Writes DIRECTORY/NN-stepName.png (NN counts from 01), prints its path on
    // stdout and returns it; empty when it could not be written.
    std::string screenshot(const std::string& stepName);
    // The Director's running scene, or null.
    Scene* runningScene() const;
    const std::string& directory() const { return m_directory; }
    // Number of screenshots taken so far (written or not).
    int screenshotCount() const { return m_count; }
    // Number of screenshots that could not be written.
    int failedScreenshots() const { return m_failed; }

private:
    Vec2 toWindow(float xPercent, float yPercent) const;

    std::string m_directory;
    int m_count = 0;
    int m_failed = 0;
};

// The first child of the running scene as T, or null (also while a transition runs).
template <class T>
T* runningLayer(TourDriver& tour)
{
    Scene* scene = tour.runningScene();
    if (!scene) {
        return nullptr;
    }
    for (Node* child : scene->getChildren()) {
        if (T* layer = dynamic_cast<T*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

// The first layer of type T of the running scene (the incoming one during a transition), or null.
template <class T>
T* shownTourLayer(TourDriver& tour)
{
    Scene* scene = tour.runningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(scene))
        scene = transition->getInScene();
    if (!scene)
        return nullptr;
    for (Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

// Defined by the app: the steps of its tour.
void runAppTour(TourDriver& tour);

}  // namespace platform
