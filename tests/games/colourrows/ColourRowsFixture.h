#pragma once
// Opens the colour-rows game headless at a level, on a 480 x 800 window or
// an odd-ratio one, and reads its rows and sounds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/colourrows/GameSence22.h"
#include "platform/scene/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

namespace colourrowstest {

class ColourRows : public ::testing::TestWithParam<platform::Size> {
protected:
    void TearDown() override { m_harness.reset(); }

    // A fresh harness at the parameter's window size with the game at `level`.
    void open(int level)
    {
        m_harness.reset();
        m_harness = std::make_unique<testsupport::Harness>(GetParam());
        m_harness->runScene(GameSence22::createScene(level));
        const auto found = m_harness->findNodes<GameSence22>();
        ASSERT_EQ(found.size(), 1u);
        m_game = found.front();
        testsupport::recordingAudio().clearCalls();
    }

    testsupport::Harness& harness() { return *m_harness; }
    GameSence22& game() { return *m_game; }
    float width() const { return GetParam().width; }
    float height() const { return GetParam().height; }
    float sy() const { return GetParam().height / 800.f; }

    // The effects played since the last clear, in order.
    static std::vector<std::string> effects() { return testsupport::effectsPlayed(); }

    // Steps frames until the block list holds at least `count` blocks.
    bool stepUntilBlocks(std::size_t count, double seconds = 10.0)
    {
        for (double t = 0; t < seconds; t += 0.025) {
            if (game().blockList().size() >= count)
                return true;
            harness().step(0.025);
        }
        return game().blockList().size() >= count;
    }

    // Column (1 to 4) of the hidden block among the first four, or 0.
    int lowestGapColumn()
    {
        const auto& blocks = game().blockList();
        for (int c = 0; c < 4 && c < static_cast<int>(blocks.size()); ++c)
            if (!blocks[static_cast<std::size_t>(c)]->isVisible())
                return c + 1;
        return 0;
    }

    // Taps the ball of `column` until its fire button shows `colour`.
    void setFireColour(int column, int colour)
    {
        for (int i = 0; i < 4 && game().fireButton(column)->getTag() != colour; ++i)
            tapBall(column);
    }

    // Fills the lowest row's gap with its colour when a full row is there.
    void clearLowestRow()
    {
        if (game().blockList().size() < 4)
            return;
        const int gap = lowestGapColumn();
        setFireColour(gap, game().blockList().front()->getTag());
        tapFire(gap);
    }

    void tapBall(int column) { harness().tap(12.5f + 25.f * static_cast<float>(column - 1), 5.f); }
    void tapFire(int column) { harness().tap(12.5f + 25.f * static_cast<float>(column - 1), 13.f); }

private:
    std::unique_ptr<testsupport::Harness> m_harness;
    GameSence22* m_game = nullptr;
};

}  // namespace colourrowstest
