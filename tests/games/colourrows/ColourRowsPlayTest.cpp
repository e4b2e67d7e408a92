/*
 * Checks the rules of play at two window sizes: falling speed, when rows appear, what a shot
 * clears or misses, how the balls change colours and how a level is lost. The tests lean on the
 * block list's order, four blocks to a row from the lowest row up and left to right within it, so
 * index row * 4 + column - 1 finds a block. Steps of 0.025 s are used where the exact moment
 * matters.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/games/colourrows/ColourRowsFixture.h"

namespace colourrowstest {
namespace {

using platform::Sprite;

TEST_P(ColourRows, RowsFallAtTheLevelsSpeedAndLevelsOutsideTheRangeNeverStop)
{
    struct Case {
        int level;
        int speedLevel;
    };
    // Levels outside 1 to 9 take the nearest level's speed instead of 0.
    for (const Case c : {Case{2, 2}, Case{5, 5}, Case{9, 9}, Case{0, 1}, Case{-4, 1}, Case{10, 9}}) {
        SCOPED_TRACE(c.level);
        open(c.level);
        // Speed is 7 + 3 * level on a window 800 high, so level 5 falls 22 a second there and
        // 24.75 on one 900 high; levels 0 and -4 give 10, and level 10 gives 34.
        const float expected = sy() * static_cast<float>(7 + 3 * c.speedLevel);
        EXPECT_FLOAT_EQ(game().fallingSpeed(), expected);
        ASSERT_TRUE(stepUntilBlocks(4));
        // stepUntilBlocks looks before it steps, so it returns before the new row has had time to
        // leave the top line.
        const float startY = game().blockList().front()->getPositionY();
        EXPECT_FLOAT_EQ(startY, game().topLine());
        harness().step(1.0);
        EXPECT_NEAR(startY - game().blockList().front()->getPositionY(), expected, expected * 0.05f);
    }
}

TEST_P(ColourRows, ANewRowComesWhenTheNewestReachesTheSpawnLine)
{
    open(9);
    ASSERT_TRUE(stepUntilBlocks(4));
    // One tick of fall is the most a row can pass the line before the next comes.
    const float tickFall = game().fallingSpeed() * GameSence22::kTickSeconds;
    for (std::size_t rows = 1; rows <= 3; ++rows) {
        // Until a new row comes, the newest one may lie at most a tick's fall below the spawn
        // line; the loop ends on the step that adds four blocks.
        while (game().blockList().size() == rows * 4) {
            EXPECT_GT(game().blockList().back()->getPositionY(), game().spawnLine() - tickFall);
            harness().step(0.025);
        }
        ASSERT_EQ(game().blockList().size(), (rows + 1) * 4);
        const Sprite* previous = game().blockList()[rows * 4 - 1];
        EXPECT_LE(previous->getPositionY(), game().spawnLine());
        EXPECT_GT(previous->getPositionY(), game().spawnLine() - 2 * tickFall);
    }
    // Every row: four blocks of one colour, exactly one of them hidden.
    const auto& blocks = game().blockList();
    for (std::size_t row = 0; row < blocks.size() / 4; ++row) {
        int hidden = 0;
        std::set<int> colours;
        for (std::size_t c = 0; c < 4; ++c) {
            hidden += blocks[row * 4 + c]->isVisible() ? 0 : 1;
            colours.insert(blocks[row * 4 + c]->getTag());
            // Column centres lie at 12.5, 37.5, 62.5 and 87.5 % of the width: 60, 180, 300 and 420
            // on a window 480 wide.
            EXPECT_NEAR(blocks[row * 4 + c]->getPositionX(), width() * (125.f + 250.f * c) / 1000.f, 0.01f);
        }
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(colours.size(), 1u);
    }
}

TEST_P(ColourRows, ARightShotClearsOnlyTheLowestRow)
{
    open(9);
    ASSERT_TRUE(stepUntilBlocks(8));
    // The second row is made a copy of the first: same colour, same gap.
    const auto& blocks = game().blockList();
    const int colour = blocks.front()->getTag();
    const int gap = lowestGapColumn();
    ASSERT_NE(gap, 0);
    for (std::size_t c = 0; c < 4; ++c) {
        blocks[4 + c]->setTag(colour);
        blocks[4 + c]->setVisible(static_cast<int>(c) + 1 != gap);
    }
    // Clearing shifts the list down by four, so this block is kept by pointer to prove that the
    // second row is the one that moved to the front.
    Sprite* secondRowGap = blocks[4 + static_cast<std::size_t>(gap - 1)];
    setFireColour(gap, colour);
    const std::size_t before = blocks.size();
    // The ball taps play sounds too, so the record is emptied just before the shot.
    testsupport::recordingAudio().clearCalls();
    tapFire(gap);
    EXPECT_EQ(effects(), (std::vector<std::string>{"ef_gamebtn.mp3", "ef_djgood.mp3"}));
    ASSERT_EQ(game().blockList().size(), before - 4);
    EXPECT_EQ(game().blockList()[static_cast<std::size_t>(gap - 1)], secondRowGap);
    EXPECT_FALSE(secondRowGap->isVisible());
}

TEST_P(ColourRows, WrongColoursAndShotsAtShownBlocksMiss)
{
    open(9);
    ASSERT_TRUE(stepUntilBlocks(4));
    const int gap = lowestGapColumn();
    const int colour = game().blockList().front()->getTag();
    struct Case {
        const char* what;
        int column;
        int fireColour;
        float targetBelowPercent;
    };
    // The % 4 + 1 step moves to the next of 1 to 4 and wraps: a gap in column 4 gives shown column
    // 1, and colour 2 gives wrong colour 3.
    const int shown = gap % 4 + 1;
    const std::vector<Case> cases = {
        {"wrong colour into the gap", gap, colour % 4 + 1, 1.f},
        {"right colour at a shown block", shown, colour, 5.f},
        {"wrong colour at a shown block", shown, colour % 4 + 1, 5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setFireColour(c.column, c.fireColour);
        const std::size_t before = game().blockList().size();
        Sprite* target = game().blockList()[static_cast<std::size_t>(c.column - 1)];
        const bool wasShown = target->isVisible();
        // A copy, not a reference, so that the node added by the shot can be told from those
        // already there.
        const std::vector<platform::Node*> childrenBefore = game().getChildren();
        testsupport::recordingAudio().clearCalls();
        // Press and release are split so that the shot can be examined one frame after it starts.
        harness().touchDownPercent(0, 12.5f + 25.f * static_cast<float>(c.column - 1), 13.f);
        harness().frames(1);
        // The block has fallen for a frame since the shot was aimed, so 0.025 s of fall is added
        // back: 0.85 on level 9 at 800 high. The aim then lies 8 below that for the gap and 40
        // below for a shown block.
        const float aimY =
            target->getPositionY() + game().fallingSpeed() * 0.025f - c.targetBelowPercent * height() / 100.f;
        EXPECT_EQ(effects(), (std::vector<std::string>{"ef_gamebtn.mp3", "ef_wrong2.mp3"}));
        EXPECT_EQ(game().blockList().size(), before);
        EXPECT_EQ(target->isVisible(), wasShown);
        // The shot is the one new child that is no block; it stops at its aim and fades away.
        Sprite* shot = nullptr;
        int shots = 0;
        for (platform::Node* child : game().getChildren()) {
            const auto& blocks = game().blockList();
            if (std::find(childrenBefore.begin(), childrenBefore.end(), child) == childrenBefore.end() &&
                std::find(blocks.begin(), blocks.end(), child) == blocks.end()) {
                shot = dynamic_cast<Sprite*>(child);
                ++shots;
            }
        }
        EXPECT_EQ(shots, 1);
        ASSERT_NE(shot, nullptr);
        // The shot leaves the game once it has faded; this reference keeps it alive for the
        // getParent check.
        shot->retain();
        EXPECT_EQ(shot->getTexture(), game().fireButton(c.column)->getTexture());
        harness().touchUpPercent(0, 12.5f + 25.f * static_cast<float>(c.column - 1), 13.f);
        harness().step(0.15);
        EXPECT_NEAR(shot->getPositionY(), aimY, 1.f);
        harness().step(0.25);
        EXPECT_EQ(shot->getParent(), nullptr);
        shot->release();
    }
}

TEST_P(ColourRows, FiringWithFewerThanFourBlocksOnlyClicks)
{
    open(3);
    // Before the first tick no row exists yet.
    EXPECT_TRUE(game().blockList().empty());
    // Asked directly, an empty list must give false without the sound of a miss.
    EXPECT_FALSE(game().isFireRight(1, 1));
    EXPECT_TRUE(effects().empty());
    ASSERT_TRUE(stepUntilBlocks(4));
    // Just after the only row is cleared, while its blocks still blink.
    const int gap = lowestGapColumn();
    setFireColour(gap, game().blockList().front()->getTag());
    // Only one frame may pass after the press, because the next tick refills the list.
    harness().touchDownPercent(0, 12.5f + 25.f * static_cast<float>(gap - 1), 13.f);
    harness().frames(1);
    ASSERT_TRUE(game().blockList().empty());
    testsupport::recordingAudio().clearCalls();
    EXPECT_FALSE(game().isFireRight(gap, game().fireButton(gap)->getTag()));
    EXPECT_TRUE(effects().empty());
    harness().touchUpPercent(0, 12.5f + 25.f * static_cast<float>(gap - 1), 13.f);
    // The next tick brings a new row at once.
    harness().step(0.05);
    EXPECT_EQ(game().blockList().size(), 4u);
}

TEST_P(ColourRows, EachBallCyclesItsFireButtonThroughTheFourColours)
{
    open(4);
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        Sprite* button = game().fireButton(column);
        EXPECT_EQ(button->getTag(), column);
        std::vector<int> seen;
        for (int tap = 0; tap < 4; ++tap) {
            testsupport::recordingAudio().clearCalls();
            tapBall(column);
            EXPECT_EQ(effects(), std::vector<std::string>{"ef_gamebtn.mp3"});
            seen.push_back(button->getTag());
            Sprite* block = Sprite::create("game22_block" + std::to_string(button->getTag()) + ".png");
            EXPECT_EQ(button->getTexture(), block->getTexture());
        }
        std::vector<int> expected;
        // Column 3 starts on colour 3, so its four taps give 4, 1, 2, 3 and end where it began.
        for (int step = 1; step <= 4; ++step)
            expected.push_back((column - 1 + step) % 4 + 1);
        EXPECT_EQ(seen, expected);
    }
}

TEST_P(ColourRows, TheLowestRowOnTheLineLosesAndStopsEveryBlock)
{
    open(9);
    ASSERT_TRUE(stepUntilBlocks(4));
    Sprite* lowest = game().blockList().front();
    // Level 9 needs about 15.5 s for a row to reach the line.
    for (double t = 0; t < 20 && game().playStateNow() == PlayState::kPlaying; t += 0.025) {
        // The row may pass the line by up to 1/800 of the height before the loss; one 0.025 s step
        // on level 9 falls 0.85 of that.
        EXPECT_GT(lowest->getPositionY(), game().bottomLine() - height() / 800.f);
        harness().step(0.025);
    }
    ASSERT_EQ(game().playStateNow(), PlayState::kLost);
    EXPECT_NEAR(lowest->getPositionY(), game().bottomLine(), height() / 800.f);
    EXPECT_EQ(effects().back(), "ef_djbed.mp3");
    std::vector<float> heights;
    for (const Sprite* block : game().blockList())
        heights.push_back(block->getPositionY());
    const std::size_t count = game().blockList().size();
    harness().step(2.0);
    EXPECT_EQ(game().blockList().size(), count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_FLOAT_EQ(game().blockList()[i]->getPositionY(), heights[i]);
}

// googletest matches by suite name, so ColourRows tests in other files linked into the same
// program run at both sizes too.
INSTANTIATE_TEST_SUITE_P(Windows, ColourRows,
                         ::testing::Values(platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)),
                         [](const auto& info) {
                             // The casts drop the decimals: to_string on a float gives 480.000000,
                             // and a test name may not hold a dot.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace colourrowstest
