// The game-scene frame around a stand-in play: the clock, the HUD, the
// result panel, the level progress and star record, and the back action.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "games/GameGateSences.h"
#include "games/GameRow.h"
#include "games/GameSceneFrame.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/ProgressTimer.h"
#include "shell/GameUtil.h"
#include "shell/SenceScene.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/GamesFixture.h"
#include "tests/support/TestServices.h"

namespace {

// A play that does nothing by itself: the test sets its state.
class StandInPlay : public GameSceneFrame {
public:
    StandInPlay(int game, int id) : GameSceneFrame(game, id) {}

    static platform::Scene* open(int game, int id, bool loads = true)
    {
        auto* play = new StandInPlay(game, id);
        // Must be set before init, which asks createPlay whether the level loaded.
        play->loads = loads;
        if (!play->init()) {
            // Not yet given to the autorelease pool, so a play that failed to start has to be
            // deleted by hand.
            delete play;
            return nullptr;
        }
        play->autorelease();
        return SenceScene::holding(play);
    }

    void begin() { setRunning(true); }
    void end(int state) { setPlayState(static_cast<PlayState>(state)); }
    // The command maze game's own win: over, then the panel.
    void reachHome()
    {
        setOver(true);
        showResult(true);
    }
    void stars(int count) { setStarCount(count); }
    void pause(bool paused) { clockStopped = paused; }
    platform::Vec2 offset;

protected:
    bool createPlay() override { return loads; }
    bool clockCounts() const override { return !clockStopped; }
    platform::Vec2 viewOffset() const override { return offset; }

private:
    bool loads = true;
    bool clockStopped = false;
};

class FrameTest : public testsupport::GamesFixture {
protected:
    StandInPlay* play(int game, int id)
    {
        EXPECT_TRUE(show(StandInPlay::open(game, id)));
        return layer<StandInPlay>();
    }
    // Pictures of the sprites added since the frame's own HUD, by texture key.
    std::vector<std::string> panelPictures(StandInPlay* scene)
    {
        std::vector<std::string> names;
        for (platform::Sprite* sprite : app().findNodes<platform::Sprite>(scene)) {
            if (sprite->getTexture() && sprite->getLocalZOrder() == 3) {
                names.push_back(sprite->getTexture()->getCacheKey());
            }
        }
        return names;
    }
    static bool has(const std::vector<std::string>& names, const std::string& name)
    {
        for (const std::string& n : names) {
            if (n.find(name) != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(FrameTest, MusicOnEntryFollowsTheSwitch)
{
    struct Case {
        int game;
        bool soundOn;
        std::vector<std::string> calls;
        const char* music;
    };
    const std::vector<Case> cases = {
        {24, true, {"stopBackgroundMusic", "setBackgroundMusicVolume", "playBackgroundMusic"}, "bgmusic_game24.mp3"},
        {636, true, {"stopBackgroundMusic", "playBackgroundMusic"}, "game636_bgmusic_game.mp3"},
        {2, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        fresh();
        GameUtil::isSoundOpen = c.soundOn;
        testsupport::recordingAudio().playBackgroundMusic("chooser.mp3", true);
        clearSounds();
        play(c.game, 1);
        std::vector<std::string> kinds;
        for (const platform::AudioCall& call : testsupport::recordingAudio().calls())
            kinds.push_back(call.kind);
        EXPECT_EQ(kinds, c.calls);
        if (c.soundOn) {
            EXPECT_EQ(testsupport::recordingAudio().currentMusic(), c.music);
        }
    }
}

TEST_F(FrameTest, ALevelThatDoesNotLoadMakesNoScene)
{
    // The false makes createPlay fail, init fails with it, and open gives null instead of a
    // half-built scene.
    EXPECT_EQ(StandInPlay::open(24, 1, false), nullptr);
}

TEST_F(FrameTest, ClockCountsDownInFloatingPointOnlyWhileRunning)
{
    StandInPlay* scene = play(24, 3);
    // Three seconds pass before begin, and the clock must still show its full 300.
    app().step(3.0);
    EXPECT_EQ(scene->timeLeft(), 300);
    EXPECT_EQ(scene->secondsLabel()->getString(), "300");
    scene->begin();
    app().step(1.0);
    EXPECT_EQ(scene->timeLeft(), 299);
    EXPECT_EQ(scene->secondsLabel()->getString(), "299");
    // 299 of 300 is about 99.67 percent. Whole-number division would give 0 here, so the bar must
    // be worked out in floating point.
    EXPECT_NEAR(scene->progressBar()->getPercentage(), 299.f / 300.f * 100.f, 0.01f);
    scene->pause(true);
    // The play is still running, but clockCounts now says no, so the two seconds are not taken
    // off.
    app().step(2.0);
    EXPECT_EQ(scene->timeLeft(), 299);
}

TEST_F(FrameTest, TimeOutPlaysTenClockSoundsThenTheFailPanel)
{
    StandInPlay* scene = play(24, 1);
    scene->begin();
    // Uses up 290 of the 300 seconds. The sounds are cleared after it, so the list below covers
    // the last ten seconds alone.
    app().step(290.0);
    clearSounds();
    app().step(10.0);
    EXPECT_EQ(scene->timeLeft(), 0);
    EXPECT_EQ(effects(), std::vector<std::string>(10, "ef_clock.mp3"));
    // Reaching zero does not end the level yet; the next tick does, and brings the panel.
    EXPECT_FALSE(scene->isOver());
    app().step(1.0);
    EXPECT_TRUE(scene->isOver());
    EXPECT_FALSE(scene->isWon());
    EXPECT_EQ(effects().back(), "result_fail.mp3");
    EXPECT_TRUE(has(panelPictures(scene), "resultbg_fail.png"));
    EXPECT_EQ(scene->nextButton(), nullptr);
    EXPECT_EQ(finished(24), 0);
}

TEST_F(FrameTest, TimeOutOfTheColourRowsGameIsAWin)
{
    StandInPlay* scene = play(22, 2);
    scene->begin();
    // One second more than the 120 of this level, so the tick after zero is included.
    app().step(121.0);
    EXPECT_TRUE(scene->isWon());
    EXPECT_EQ(finished(22), 2);
}

TEST_F(FrameTest, WinStoresProgressOnlyWhenHigherAndShowsNextBelowTheLastLevel)
{
    struct Case {
        int game, id, finishedBefore, finishedAfter;
        bool next;
        const char* panel;
    };
    const std::vector<Case> cases = {
        {24, 5, 4, 5, true, "resultbg_success.png"},    {24, 5, 7, 7, true, "resultbg_success.png"},
        {24, 27, 26, 27, false, "resultbg_finish.png"}, {13, 24, 24, 24, false, "resultbg_finish.png"},
        {2, 15, 3, 15, false, "resultbg_success.png"},  {636, 18, 17, 18, false, "game636_result_bg.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " level " << c.id);
        fresh();
        setFinished(c.game, c.finishedBefore);
        StandInPlay* scene = play(c.game, c.id);
        if (c.game == 636) {
            scene->reachHome();
        } else {
            scene->begin();
            scene->end(2);
            clearSounds();
            app().step(1.0);
            EXPECT_EQ(effects(), std::vector<std::string>{"result_success.mp3"});
        }
        EXPECT_TRUE(has(panelPictures(scene), c.panel));
        EXPECT_EQ(scene->nextButton() != nullptr, c.next);
        if (c.game != 636) {
            EXPECT_EQ(finished(c.game), c.finishedAfter);
        }
    }
}

TEST_F(FrameTest, LossChangesNeitherProgressNorStarRecord)
{
    setFinished(2, 4);
    platform::KeyValueStore::getInstance()->setIntegerForKey("game2_gate_star_3", 1);
    StandInPlay* scene = play(2, 3);
    scene->begin();
    // More stars than the stored 1, so the record could only stay as it is because the level was
    // lost.
    scene->stars(3);
    scene->end(1);
    app().step(1.0);
    EXPECT_TRUE(scene->isOver());
    EXPECT_EQ(finished(2), 4);
    EXPECT_EQ(platform::KeyValueStore::getInstance()->getIntegerForKey("game2_gate_star_3", 0), 1);
}

TEST_F(FrameTest, StarRecordIsKeptUnlessTheWinHasMoreStars)
{
    // Fewer stars leave the record (2, then 1, stays 2), more stars raise it (2 to 3), and a first
    // win fills an empty one (0 to 2).
    for (const auto& [before, won, after] : std::vector<std::tuple<int, int, int>>{{2, 1, 2}, {2, 3, 3}, {0, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << before << " then " << won);
        fresh();
        platform::KeyValueStore::getInstance()->setIntegerForKey("game2_gate_star_7", before);
        StandInPlay* scene = play(2, 7);
        scene->begin();
        scene->stars(won);
        scene->end(2);
        app().step(1.0);
        EXPECT_EQ(platform::KeyValueStore::getInstance()->getIntegerForKey("game2_gate_star_7", 0), after);
    }
}

TEST_F(FrameTest, PanelFollowsTheViewOffsetOfScrollingGames)
{
    StandInPlay* scene = play(11, 2);
    // Set before the level ends, since the panel takes its place when it is shown.
    scene->offset = platform::Vec2(0, 300);
    scene->begin();
    scene->end(1);
    app().step(1.0);
    ASSERT_NE(scene->mainButton(), nullptr);
    // The button's usual height is 800 * 0.38 = 304; less the offset of 300 it sits at 4. The
    // offset has no x part, so x stays at 153.6.
    EXPECT_NEAR(scene->mainButton()->getPositionY(), 800 * 0.38f - 300, 0.5f);
    EXPECT_NEAR(scene->mainButton()->getPositionX(), 480 * 0.32f, 0.5f);
}

TEST_F(FrameTest, MainButtonAndBackKeyOpenTheChooserAtTheLevelsPage)
{
    struct Case {
        int game, id, page;
        bool backKey;
        const char* transition;
    };
    const std::vector<Case> cases = {
        {24, 10, 2, false, "fadeDown"},
        {13, 13, 2, true, "fadeDown"},
        {636, 10, 2, false, "fade"},
        {636, 9, 1, true, "fade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " level " << c.id);
        fresh();
        StandInPlay* scene = play(c.game, c.id);
        if (c.backKey) {
            app().back();
        } else {
            if (c.game == 636) {
                scene->reachHome();
            } else {
                scene->begin();
                scene->end(1);
                app().step(1.0);
            }
            app().tap(32, 38);
        }
        settle();
        GameGateSence* chooser = layer<GameGateSence>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->row().game, c.game);
        EXPECT_EQ(*chooser->row().curentPageNo, c.page);
        EXPECT_EQ(app().lastTransition().kind, c.transition);
    }
}

TEST_F(FrameTest, CommandMazeFrameIsSilentWithTheSwitchOff)
{
    GameUtil::isSoundOpen = false;
    StandInPlay* scene = play(636, 3);
    clearSounds();
    scene->reachHome();
    // Presses the main button as well, so both the panel and the button are shown to be silent in
    // game 636.
    app().tap(32, 38);
    EXPECT_TRUE(effects().empty());
    fresh();
    // Switched off again for the new harness, so the second half runs under the same condition as
    // the first.
    GameUtil::isSoundOpen = false;
    StandInPlay* clock = play(24, 3);
    clock->begin();
    clock->end(1);
    clearSounds();
    app().step(1.0);
    // Game 24 plays its result sound even with the switch off, unlike game 636 above.
    EXPECT_EQ(effects(), std::vector<std::string>{"result_fail.mp3"});
}

// The level and seconds numbers are drawn in their text colour over the HUD
// icons: the ground around each number must set it off, at the design size
// and at an odd-ratio window.
TEST_F(FrameTest, HudNumbersStandOutFromTheirIcons)
{
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        fresh(window);
        StandInPlay* scene = play(24, 7);
        app().step(0.1);
        const testsupport::ScreenPixels shot = testsupport::shootScreen(app());
        ASSERT_FALSE(shot.image.empty());

        std::vector<platform::Label*> numbers{scene->secondsLabel()};
        for (platform::Label* label : app().findNodes<platform::Label>(scene)) {
            if (label->getString() == "7")
                numbers.push_back(label);
        }
        ASSERT_EQ(numbers.size(), 2u);
        for (platform::Label* number : numbers) {
            SCOPED_TRACE(number->getString());
            // The ground is the median of a band just below the glyphs' middle
            // line, wider than the number.
            const platform::Vec2 centre = number->getParent()->convertToWorldSpace(number->getPosition());
            std::vector<double> ground;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -14; dx <= 14; ++dx) {
                    const int px = int(centre.x) + dx, py = int(centre.y) - dy;
                    if (px < 0 || py < 0 || px >= shot.image.width || py >= shot.image.height)
                        continue;
                    ground.push_back(shot.luminanceAt(px, py));
                }
            }
            ASSERT_FALSE(ground.empty());
            std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
            EXPECT_GT(
                std::abs(ground[ground.size() / 2] - testsupport::ScreenPixels::luminance(number->getTextColor())),
                0.4);
        }
    }
}

// The star count, two digits included, is written 18 design pixels right of
// the star icon's centre: all the ground under it must set the digits off.
TEST_F(FrameTest, StarCountStandsClearOfTheStarIcon)
{
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        SCOPED_TRACE(window.width);
        fresh(window);
        StandInPlay* scene = play(2, 7);
        scene->stars(12);
        platform::Label* count = nullptr;
        for (platform::Label* label : app().findNodes<platform::Label>(scene)) {
            if (label->getString() == "12")
                count = label;
        }
        ASSERT_NE(count, nullptr);
        const platform::Rect box = testsupport::windowRect(count);
        const double glyph = testsupport::ScreenPixels::luminance(count->getTextColor());
        count->setVisible(false);
        const testsupport::ScreenPixels ground = testsupport::shootScreen(app());
        int clear = 0, total = 0;
        for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
            for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
                ++total;
                clear += std::abs(ground.luminanceAt(x, y) - glyph) > 0.4 ? 1 : 0;
            }
        }
        ASSERT_GT(total, 0);
        EXPECT_GE(clear, total * 95 / 100);
    }
}

// Every game's result panel, won, won at the last level and lost, at the
// design size and at an odd-ratio window: each button is drawn inside the
// panel's drawn area, 3 px or more from its edge, and the panel's title
// stands midway between the buttons' tops and the panel's top.
TEST_F(FrameTest, ResultPanelsHoldTheirButtonsUnderTheirTitle)
{
    constexpr int kMargin = 3;
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        for (const int game : {636, 24, 22, 11, 13, 2}) {
            const int last = GameRows::find(game)->levels;
            for (const auto& [id, win] : {std::pair{1, true}, std::pair{last, true}, std::pair{1, false}}) {
                SCOPED_TRACE(testing::Message() << "game " << game << " level " << id << (win ? " won" : " lost")
                                                << " at " << window.width);
                fresh(window);
                StandInPlay* scene = play(game, id);
                scene->showResult(win);
                std::vector<platform::Sprite*> buttons;
                for (platform::Sprite* b : {scene->mainButton(), scene->retryButton(), scene->nextButton()})
                    if (b)
                        buttons.push_back(b);
                platform::Sprite* panel = nullptr;
                for (platform::Sprite* sprite : app().findNodes<platform::Sprite>(scene)) {
                    const std::string key = sprite->getTexture() ? sprite->getTexture()->getCacheKey() : "";
                    if (sprite->getLocalZOrder() == 3 && key.find("result") != std::string::npos &&
                        key.find("resultbg.png") == std::string::npos)
                        panel = sprite;
                }
                ASSERT_NE(panel, nullptr);
                for (platform::Sprite* b : buttons)
                    b->setVisible(false);
                const testsupport::ScreenPixels bare = testsupport::shootScreen(app());
                panel->setVisible(false);
                const std::vector<bool> panelArea = testsupport::changedPixels(bare, testsupport::shootScreen(app()));
                panel->setVisible(true);
                const int w = bare.image.width, h = bare.image.height;
                int buttonsTop = 0;
                for (platform::Sprite* b : buttons) {
                    b->setVisible(true);
                    const std::vector<bool> drawn = testsupport::changedPixels(bare, testsupport::shootScreen(app()));
                    b->setVisible(false);
                    int pixels = 0, outside = 0;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            if (!drawn[std::size_t(y) * std::size_t(w) + std::size_t(x)])
                                continue;
                            ++pixels;
                            buttonsTop = std::max(buttonsTop, y);
                            outside += testsupport::setAround(panelArea, w, h, x, y, kMargin) ? 0 : 1;
                        }
                    EXPECT_GT(pixels, 0);
                    EXPECT_EQ(outside, 0) << b->getTexture()->getCacheKey() << " reaches the panel's edge";
                }
                // The title's ink: panel pixels, off its edge, far in lightness from its fill.
                const platform::Rect box = testsupport::windowRect(panel);
                const double fill = bare.luminanceAt(int(box.getMidX()), int(box.getMaxY()) - 6);
                double inkRows = 0;
                int ink = 0;
                for (int y = buttonsTop + 1; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (testsupport::setAround(panelArea, w, h, x, y, kMargin) &&
                            std::abs(bare.luminanceAt(x, y) - fill) > 0.3) {
                            ++ink;
                            inkRows += y;
                        }
                ASSERT_GT(ink, 0);
                const double middle = (buttonsTop + box.getMaxY()) / 2, room = box.getMaxY() - buttonsTop;
                EXPECT_NEAR(inkRows / ink, middle, room * 0.15);
            }
        }
    }
}

}  // namespace
