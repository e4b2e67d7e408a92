// How the command maze game's filled program slots look, at the design size
// and at an odd-ratio window: the count digit, the command picture, plus and
// minus each drawn apart from the others and from the next slot's, and the
// dashed drop well only on the slot that waits for a command.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "tests/support/ScreenPixels.h"
#include "tests/games/commandmaze/MazeFixture.h"

namespace {

using MazeSlotLookTest = MazeFixture;
using testsupport::ScreenPixels;

struct Point {
    int x, y;
};

// The window points inside `area` that `shown` draws differently from `bare`.
std::vector<Point> drawnPoints(const ScreenPixels& bare, const ScreenPixels& shown, const platform::Rect& area)
{
    const std::vector<bool> mask = testsupport::changedPixels(bare, shown);
    const int w = bare.image.width;
    std::vector<Point> points;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const Point p{int(i % std::size_t(w)), int(i / std::size_t(w))};
        if (mask[i] && area.containsPoint(platform::Vec2(float(p.x), float(p.y))))
            points.push_back(p);
    }
    return points;
}

// The least distance (the larger of the x and y steps) between two sets of points.
int gapBetween(const std::vector<Point>& a, const std::vector<Point>& b)
{
    int gap = 1 << 20;
    for (const Point& p : a)
        for (const Point& q : b)
            gap = std::min(gap, std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)));
    return gap;
}

bool near(const platform::Color4B& a, const platform::Color4B& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
}

TEST_F(MazeSlotLookTest, FilledSlotsShowTheirPartsApartAndNoDropWell)
{
    constexpr int kFilled = 3, kGap = 2;
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        fresh(window);
        ASSERT_NE(open(1), nullptr);
        for (int k = 1; k <= kFilled; ++k)
            addCommand(1);
        setCount(1, 8);
        ASSERT_EQ(program(), "1x8 1x1 1x1");
        // The second hint plays once by the first slot (2.5 s); the hero on
        // the board walks on, so only the program panel's rows are read.
        app().step(3.0);
        const platform::Rect first = testsupport::windowRect(maze()->slotBackground(1));
        const platform::Rect lowest = testsupport::windowRect(maze()->slotBackground(kFilled));
        const platform::Rect rows(first.getMinX(), lowest.getMinY() - 10.f, window.width - first.getMinX(),
                                  first.getMaxY() - lowest.getMinY() + 20.f);

        std::vector<std::vector<platform::Node*>> parts;
        for (int k = 1; k <= kFilled; ++k)
            parts.push_back(
                {maze()->slotCount(k), maze()->slotCommand(k), maze()->plusButton(k), maze()->minusButton(k)});
        for (const auto& slot : parts)
            for (platform::Node* part : slot)
                part->setVisible(false);
        const ScreenPixels bare = testsupport::shootScreen(app());
        std::vector<std::vector<std::vector<Point>>> drawn(kFilled);
        for (int k = 0; k < kFilled; ++k)
            for (platform::Node* part : parts[std::size_t(k)]) {
                part->setVisible(true);
                drawn[std::size_t(k)].push_back(drawnPoints(bare, testsupport::shootScreen(app()), rows));
                part->setVisible(false);
                EXPECT_FALSE(drawn[std::size_t(k)].back().empty());
            }

        const char* names[] = {"digit", "picture", "plus", "minus"};
        for (int k = 0; k < kFilled; ++k) {
            SCOPED_TRACE(testing::Message() << "slot " << k + 1);
            const auto& slot = drawn[std::size_t(k)];
            for (std::size_t a = 0; a < slot.size(); ++a)
                for (std::size_t b = a + 1; b < slot.size(); ++b)
                    EXPECT_GT(gapBetween(slot[a], slot[b]), kGap) << names[a] << " and " << names[b];
            if (k + 1 < kFilled) {
                EXPECT_GT(gapBetween(slot[1], drawn[std::size_t(k + 1)][1]), kGap) << "pictures of neighbouring slots";
            }

            // With its parts hidden, a filled slot's middle shows its plain ground.
            const platform::Rect row = testsupport::windowRect(maze()->slotBackground(k + 1));
            const int y = int(row.getMidY());
            EXPECT_TRUE(near(bare.at(int(row.getMidX()), y), bare.at(int(row.getMinX() + row.size.width * 0.15f), y)))
                << "a drop well under the command";
        }
        const int waiting = maze()->getWaitCommandState_RightCommandSpriteIndex();
        ASSERT_EQ(waiting, kFilled + 1);
        const platform::Rect row = testsupport::windowRect(maze()->slotBackground(waiting));
        const int y = int(row.getMidY());
        EXPECT_FALSE(near(bare.at(int(row.getMidX()), y), bare.at(int(row.getMinX() + row.size.width * 0.15f), y)))
            << "no drop well on the waiting slot";
    }
}

}  // namespace
