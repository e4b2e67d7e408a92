#pragma once
// What the games' tours share: the running game layer and a stop when a step
// did not reach the screen it should have.

#include <stdexcept>
#include <string>

#include "platform/desktop/Tour.h"
#include "platform/scene/Scene.h"

namespace games {

// The first child of the running scene as T, or null.
template <class T>
T* runningLayer(platform::TourDriver& tour)
{
    platform::Scene* scene = tour.runningScene();
    if (!scene)
        return nullptr;
    for (platform::Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

// Throws when `reached` is false, naming the step.
inline void requireTourStep(bool reached, const std::string& what)
{
    if (!reached)
        throw std::runtime_error("the games tour did not reach " + what);
}

}  // namespace games
