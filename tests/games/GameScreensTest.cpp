// How the game scenes and the level choosers sit in the window, at the
// design size and at an odd-ratio window: every game scene covers the whole
// window with plain ground above its top bar, and the command maze
// chooser's page buttons stay inside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "games/GameGateSence.h"
#include "games/GameGateSences.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/GamesFixture.h"

namespace {

using platform::Rect;
using platform::Size;
using testsupport::windowRect;

const Size kWindows[] = {Size(480.f, 800.f), Size(600.f, 900.f)};

class GameScreensTest : public testsupport::GamesFixture {};

TEST_F(GameScreensTest, EveryGameSceneCoversTheWindow)
{
    for (const Size window : kWindows) {
        for (const int game : {636, 24, 22, 11, 13, 2}) {
            SCOPED_TRACE(testing::Message() << "game " << game << " at " << window.width << " x " << window.height);
            fresh(window);
            ASSERT_TRUE(level(game, 1));
            app().step(0.2);
            const testsupport::ScreenPixels shot = testsupport::shootScreen(app());
            ASSERT_EQ(shot.image.width, int(window.width));
            platform::Vec2 bare;
            EXPECT_FALSE(shot.hasBareSquare(12, bare)) << "nothing drawn around (" << bare.x << ", " << bare.y << ")";
        }
    }
}

// The top of a game background shows above the top bar: it must be plain
// ground, each row one colour, with no title cut off by the bar.
TEST_F(GameScreensTest, GameBackgroundsCarryNoTitle)
{
    for (const char* name : {"game636_gamebg.png", "game24_gamebg.png", "game22_gamebg.png", "game11_gamebg.png",
                             "game13_gamebg.png", "game2_gamebg.png"}) {
        SCOPED_TRACE(name);
        std::ifstream in(testsupport::Harness::resourceDir() + "/" + name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        testsupport::ScreenPixels picture;
        if (!platform::ImageCodec::get()->decode(bytes, picture.image)) {
            ADD_FAILURE() << "not in the pack";
            continue;
        }
        const int h = picture.image.height;
        int marked = 0;
        for (int y = h - 1; y >= h - h * 6 / 100; --y) {
            const platform::Color4B first = picture.at(0, y);
            for (int x = 1; x < picture.image.width; ++x) {
                const platform::Color4B c = picture.at(x, y);
                marked += std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 24 ? 1 : 0;
            }
        }
        EXPECT_EQ(marked, 0);
    }
}

TEST_F(GameScreensTest, CommandMazePageButtonsStayInTheWindow)
{
    for (const Size window : kWindows) {
        SCOPED_TRACE(window.width);
        const Rect screen(0.f, 0.f, window.width, window.height);
        for (const int page : {1, 2}) {
            SCOPED_TRACE(page);
            fresh(window);
            ASSERT_TRUE(chooser(636, page));
            Game636GateSence* chooser = layer<Game636GateSence>();
            ASSERT_NE(chooser, nullptr);
            platform::Sprite* turn = page == 1 ? chooser->nextPageButton() : chooser->previousPageButton();
            ASSERT_NE(turn, nullptr);
            const Rect button = windowRect(turn);
            EXPECT_GE(button.getMinX(), screen.getMinX());
            EXPECT_LE(button.getMaxX(), screen.getMaxX());
            EXPECT_GE(button.getMinY(), screen.getMinY());
            EXPECT_FALSE(testsupport::overlap(button, windowRect(chooser->backButton())));
        }
        // Both page buttons at once, as a middle page would show them, must not overlap.
        fresh(window);
        ASSERT_TRUE(chooser(636, 2));
        const Rect previous = windowRect(layer<Game636GateSence>()->previousPageButton());
        fresh(window);
        ASSERT_TRUE(chooser(636, 1));
        EXPECT_FALSE(testsupport::overlap(previous, windowRect(layer<Game636GateSence>()->nextPageButton())));
    }
}

}  // namespace
