#pragma once
// What the fixtures that run the app's screens headless share: the harness
// they make, the first layer of a type on screen and a scene run without a
// transition.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/Harness.h"

namespace platform {
class Scene;
}

namespace testsupport {

class AppFixture : public ::testing::Test {
protected:
    Harness& app() { return *harness; }
    // The first layer of type T in the running scene (the incoming one during a transition), or null.
    template <class T>
    T* layer() const
    {
        std::vector<T*> found = harness->findNodes<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Runs `scene` without a transition and lets a frame pass; for null, a
    // failure of the test and false.
    bool show(platform::Scene* scene);

    std::unique_ptr<Harness> harness;
};

}  // namespace testsupport
