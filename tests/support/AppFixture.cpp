/*
 * Starts a scene on the harness; null is a non-fatal failure callers must check.
 */
#include "tests/support/AppFixture.h"

namespace testsupport {

bool AppFixture::show(platform::Scene* scene)
{
    if (!scene) {
        ADD_FAILURE() << "no scene to show";
        return false;
    }
    harness->runScene(scene);
    harness->frames(1);
    return true;
}

}  // namespace testsupport
