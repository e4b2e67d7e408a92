#pragma once
// Tour steps shared by the modules' headless tours.

#include "platform/desktop/Tour.h"
#include "platform/director/TransitionScene.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace ui {
class Layout;
}
}  // namespace platform

// The first layer of type T of the running scene (the incoming one during a transition), or null.
template <class T>
T* shownTourLayer(platform::TourDriver& tour)
{
    platform::Scene* scene = tour.runningScene();
    if (auto* transition = dynamic_cast<platform::TransitionScene*>(scene)) scene = transition->getInScene();
    if (!scene) return nullptr;
    for (platform::Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

// Taps the delete button of a records row (the row's last button), lets a frame pass and takes `shot`;
// nothing for a null row or a row without buttons.
void tapRowDelete(platform::TourDriver& tour, platform::ui::Layout* row, const char* shot);
