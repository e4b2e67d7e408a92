#pragma once
// For logic tests of the platform core: a reset Director with a 480 x 800
// window, 0.025 s frames and no renderer (or a recording one), reset again
// afterwards. No SDL is involved.

#include <gtest/gtest.h>

#include "platform/director/Director.h"
#include "tests/support/RecordingRenderer.h"

namespace testsupport {

class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    platform::Director& director() { return *platform::Director::getInstance(); }
    // Runs `count` frames.
    void frames(int count);
    // Draws through `renderer` from now on.
    void useRecordingRenderer();

    RecordingRenderer renderer;
};

}  // namespace testsupport
