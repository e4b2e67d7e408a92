// What the child sees of the colour-rows game: falling rows with the ground
// showing between them, and a tour whose aiming step always shows the gap's
// fire button turning to the row's colour and whose row-cleared step shows
// the row gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/colourrows/Game22Tour.h"
#include "platform/base/Clock.h"
#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "tests/support/ScreenPixels.h"
#include "tests/games/colourrows/ColourRowsFixture.h"
#include "tests/support/GamesFixture.h"

namespace {

using colourrowstest::ColourRows;
using testsupport::ScreenPixels;

bool near(const platform::Color4B& a, const platform::Color4B& b)
{
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}

// Between two rows on top of each other, the screen must show the ground
// (what it shows with the blocks hidden) for a few pixels.
TEST_P(ColourRows, TheGroundShowsBetweenFallingRows)
{
    open(2);
    ASSERT_TRUE(stepUntilBlocks(12));
    const auto& blocks = game().blockList();
    for (platform::Sprite* block : blocks)
        block->stopAllActions();
    std::vector<int> columns;
    for (int c = 0; c < 4; ++c)
        if (blocks[std::size_t(c)]->isVisible() && blocks[std::size_t(c + 4)]->isVisible())
            columns.push_back(c);
    ASSERT_FALSE(columns.empty());
    const ScreenPixels rows = testsupport::shootScreen(harness());
    for (platform::Sprite* block : blocks)
        block->setVisible(false);
    const ScreenPixels ground = testsupport::shootScreen(harness());
    for (const int c : columns) {
        SCOPED_TRACE(c);
        const int x = int(blocks[std::size_t(c)]->getPositionX());
        const int low = int(blocks[std::size_t(c)]->getPositionY());
        const int high = int(blocks[std::size_t(c + 4)]->getPositionY());
        int run = 0, longest = 0;
        for (int y = low; y <= high; ++y) {
            run = near(rows.at(x, y), ground.at(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_GE(float(longest), 4.f * sy());
    }
}

class ColourRowsTour : public testsupport::GamesFixture {
protected:
    // A fresh app whose clock (and so the rows' colours) starts `start` seconds
    // later, through the game's tour steps; returns the screenshots' folder.
    std::string runTourFrom(int start)
    {
        fresh();
        const std::int64_t micros = testsupport::Harness::kClockStartMicros + std::int64_t(start) * 1000000;
        platform::Clock::setSource(
            [micros] { return micros + platform::Director::getInstance()->getGameTimeMicros(); });
        const std::string dir = app().writableDir() + "tour";
        platform::TourDriver tour(dir);
        runGame22Tour(tour);
        EXPECT_EQ(tour.failedScreenshots(), 0);
        return dir;
    }
};

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the game's tour steps with the clock starting at several seconds: the
// aiming shot must differ from the shot before it where the fire buttons stand.
TEST_F(ColourRowsTour, TheAimingStepShowsTheAimInEveryRun)
{
    for (int start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        const std::string dir = runTourFrom(start);
        std::vector<std::filesystem::path> shots;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            shots.push_back(entry.path());
        std::sort(shots.begin(), shots.end());
        const auto aimed = std::find_if(shots.begin(), shots.end(), [](const std::filesystem::path& p) {
            return p.filename().string().find("aimed") != std::string::npos;
        });
        ASSERT_NE(aimed, shots.end());
        ASSERT_NE(aimed, shots.begin());
        ScreenPixels before, after;
        ASSERT_TRUE(platform::ImageCodec::get()->decode(bytesOf(*(aimed - 1)), before.image));
        ASSERT_TRUE(platform::ImageCodec::get()->decode(bytesOf(*aimed), after.image));
        // The fire buttons' band: 13 % of the height, 4 % either side.
        int changed = 0;
        for (int y = int(0.09f * 800); y <= int(0.17f * 800); ++y)
            for (int x = 0; x < 480; ++x)
                changed += near(before.at(x, y), after.at(x, y)) ? 0 : 1;
        EXPECT_GT(changed, 500);
    }
}

// The tour ends on its row-cleared shot: by then the cleared row must have
// left the screen, so that every block the game still draws is one of its rows.
TEST_F(ColourRowsTour, TheRowClearedStepShowsTheRowGone)
{
    for (int start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        runTourFrom(start);
        GameSence22* game = layer<GameSence22>();
        ASSERT_NE(game, nullptr);
        const auto& rows = game->blockList();
        int strays = 0;
        for (platform::Node* child : game->getChildren()) {
            // Blocks (and the shots, gone by then) are the layer's z-1 sprites.
            if (child->getLocalZOrder() == 1 && dynamic_cast<platform::Sprite*>(child) &&
                std::find(rows.begin(), rows.end(), child) == rows.end())
                ++strays;
        }
        EXPECT_EQ(strays, 0);
    }
}

}  // namespace
