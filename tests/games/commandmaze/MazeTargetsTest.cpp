// What a finger meets in the command maze game: palette commands, plus and
// minus keys as large as their places allow without overlapping any other
// touch target, and a slot picture whose drop well is exactly where a
// dropped command is taken (40 design pixels either side of its centre).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "tests/support/ScreenPixels.h"
#include "tests/games/commandmaze/MazeFixture.h"

namespace {

using platform::Rect;
using platform::Size;
using testsupport::windowRect;

// Level 2 opened in each test window.
class MazeTargetsTest : public MazeFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        fresh(GetParam());
        scene = open(2);
        ASSERT_NE(scene, nullptr);
    }

    Game636GameSence* scene = nullptr;
};

TEST_P(MazeTargetsTest, TouchTargetsAreLargeAndApart)
{
    const Size window = GetParam();
    const float sx = window.width / 480.f, sy = window.height / 800.f;
    std::vector<Rect> targets;
    for (int command = 1; command <= 4; ++command) {
        const Rect key = windowRect(scene->paletteCommand(command));
        EXPECT_GE(key.size.width, 44.f * sx) << "palette command " << command;
        targets.push_back(key);
    }
    // Plus and minus stand 33.6 design pixels apart and the slots 40 apart.
    for (int slot = 1; slot <= 10; ++slot) {
        for (const Rect key : {windowRect(scene->plusButton(slot)), windowRect(scene->minusButton(slot))}) {
            EXPECT_GE(key.size.width, 0.9f * 33.6f * sx) << "slot " << slot;
            EXPECT_GE(key.size.height, 0.9f * 40.f * sy) << "slot " << slot;
            targets.push_back(key);
        }
    }
    targets.push_back(windowRect(scene->goButton()));
    targets.push_back(windowRect(scene->clearButton()));
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(testsupport::overlap(targets[i], targets[j])) << "targets " << i << " and " << j;
}

TEST_P(MazeTargetsTest, TheWaitingSlotShowsWhereADropIsTaken)
{
    const Size window = GetParam();
    const testsupport::ScreenPixels shot = testsupport::shootScreen(app());
    const platform::Vec2 centre = centreOf(scene->slotBackground(1));
    const int y = int(centre.y);
    const platform::Color4B well = shot.at(int(centre.x), y);
    const auto sameAsWell = [&](int x) {
        const platform::Color4B c = shot.at(x, y);
        return std::abs(c.r - well.r) < 30 && std::abs(c.g - well.g) < 30 && std::abs(c.b - well.b) < 30;
    };
    int right = 0, left = 0;
    while (sameAsWell(int(centre.x) + right + 1) && right < int(window.width))
        ++right;
    while (sameAsWell(int(centre.x) - left - 1) && left < int(window.width))
        ++left;
    // The well ends within its rim's width inside the 40-pixel nearness bound.
    const float bound = 40.f * window.width / 480.f;
    for (const int reach : {left, right}) {
        EXPECT_LE(float(reach), bound);
        EXPECT_GE(float(reach), bound - 5.f * window.width / 480.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MazeTargetsTest, ::testing::Values(Size(480.f, 800.f), Size(600.f, 900.f)));

}  // namespace
