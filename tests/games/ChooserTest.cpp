// The level chooser of the six games: locks, numbers and pulsing from the
// stored progress, taps, swipes, paging, music and the way back.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "games/GameGateSences.h"
#include "games/GameSceneFrame.h"
#include "platform/action/Action.h"
#include "platform/desktop/Application.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/RecordingAudioEngine.h"
#include "shell/GameUtil.h"
#include "shell/GateSence.h"
#include "shell/SenceScene.h"
#include "tests/support/GamesFixture.h"
#include "tests/support/LabelContrast.h"
#include "tests/support/TestServices.h"

namespace {

// Opens the level choosers over stored progress and checks what a child meets there: the state of
// the icons, the sounds of taps and swipes, the page turns and the ways in and out. Progress is
// stored before the chooser is opened, so the icons are made from it. The helper icons() turns a
// page into one short string that can be compared whole, while tapIcon() and swipe() send touches
// a frame apart. Where a sound is checked, clearSounds() comes before the input, so that effects()
// holds only what came after it.
class ChooserTest : public testsupport::GamesFixture {
protected:
    GameGateSence* gate() { return layer<GameGateSence>(); }
    // "1" for an open numbered icon, "-" for a locked one, "*" after a pulsing one.
    std::string icons()
    {
        std::string out;
        std::vector<platform::Label*> labels = app().findNodes<platform::Label>();
        for (platform::Sprite* icon : gate()->levelIcons()) {
            const std::string picture = icon->getTexture() ? icon->getTexture()->getCacheKey() : "";
            const bool locked = picture.find("close") != std::string::npos;
            bool numbered = false;
            for (platform::Label* label : labels) {
                // A label counts as the icon's number only if its text is the icon's tag and it
                // lies within 20 units of the icon, so the same digits elsewhere on the screen are
                // not mistaken for it.
                numbered |= label->getString() == std::to_string(icon->getTag()) &&
                            label->getPosition().distance(icon->getPosition()) < 20.f;
            }
            // The marks "?" for a locked icon with a number and "0" for an open one without are in
            // none of the expected strings, so either of them fails the comparison.
            out += locked ? (numbered ? "?" : "-") : (numbered ? "1" : "0");
            if (icon->getNumberOfRunningActions() > 0)
                out += "*";
        }
        return out;
    }
    void tapIcon(int slot)
    {
        // Slots count from 1 on the page shown, the list from 0: slot 1 is index 0, whichever
        // level it stands for.
        const platform::Vec2 p = gate()->levelIcons()[static_cast<std::size_t>(slot - 1)]->getPosition();
        app().touchDown(0, p.x, p.y);
        app().frames(1);
        app().touchUp(0, p.x, p.y);
        app().frames(1);
    }
    // A horizontal swipe near the top of the window, where nothing lies.
    void swipe(float dx)
    {
        const float y = platform::Director::getInstance()->getWinSize().height * 0.9f;
        app().touchDown(0, 200, y);
        app().frames(1);
        // Half the way is sent as a move and the full distance is reached only at the lift: a
        // swipe of -60 passes -30 first.
        app().touchMove(0, 200 + dx / 2, y);
        app().frames(1);
        app().touchUp(0, 200 + dx, y);
        app().frames(1);
    }
};

TEST_F(ChooserTest, LocksNumbersAndPulseFollowTheStoredProgress)
{
    struct Case {
        int game, finished, page;
        std::string icons;
    };
    // Finishing n levels opens level n + 1: with 3 finished in game 22, four icons are open and
    // the fourth pulses. Game 636 opens its next level without a pulse. Later pages count on from
    // the earlier ones: game 13 has twelve icons to a page, so with 13 finished its page 2 shows
    // level 13 open, level 14 open and pulsing, and ten locked. Once all levels are finished
    // nothing pulses, as with 27 in game 24.
    const std::vector<Case> cases = {
        {636, 0, 1, "1--------"},      {636, 4, 1, "11111----"}, {636, 18, 2, "111111111"},
        {636, 9, 2, "1--------"},      {24, 0, 1, "1*--------"}, {24, 27, 3, "111111111"},
        {22, 3, 1, "1111*-----"},      {11, 8, 1, "11111111"},   {13, 13, 2, "11*----------"},
        {2, 0, 1, "1*--------------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " finished " << c.finished);
        fresh();
        setFinished(c.game, c.finished);
        ASSERT_TRUE(chooser(c.game, c.page));
        EXPECT_EQ(icons(), c.icons);
    }
}

TEST_F(ChooserTest, LockedTapSaysWrongAndOpenTapOpensTheLevel)
{
    ASSERT_TRUE(chooser(24));
    clearSounds();
    // Nothing has been finished, so level 1 is open and level 2 is locked.
    tapIcon(2);
    EXPECT_EQ(effects(), (std::vector<std::string>{"ef_wrong.mp3"}));
    // Gives a change of screen time to begin, so that "none" means the locked tap started nothing.
    app().step(0.1);
    EXPECT_EQ(app().lastTransition().kind, "none");
    tapIcon(1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"ef_wrong.mp3", "ef_btn.mp3"}));
    app().step(0.1);
    EXPECT_EQ(app().lastTransition().kind, "splitCols");
}

TEST_F(ChooserTest, SwipeThresholdScalesWithTheWindowWidth)
{
    struct Case {
        float width, dx;
        bool turns;
    };
    // The limit lies at 20 units for a width of 480 and at 40 for 960, and each pair tries one
    // unit on either side. With a fixed limit of 20, the swipe of -39 would turn the page.
    for (const Case& c : std::vector<Case>{{480, -19, false}, {480, -21, true}, {960, -39, false}, {960, -41, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.dx);
        // The height follows the width in the ratio of 480 to 800, so 960 gives 1600 and only the
        // scale differs between the cases.
        fresh(platform::Size(c.width, c.width * 800 / 480));
        ASSERT_TRUE(chooser(636));
        clearSounds();
        swipe(c.dx);
        app().step(0.05);
        EXPECT_EQ(app().lastTransition().kind, c.turns ? "slideInR" : "none");
        if (c.turns) {
            EXPECT_EQ(Game636GateSence::curentPageNo, 2);
            EXPECT_FALSE(Game636GateSence::changeBgMusic);
        }
    }
}

TEST_F(ChooserTest, SwipesPastTheEndsAndPageButtons)
{
    ASSERT_TRUE(chooser(636, 1));
    clearSounds();
    swipe(60);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_wrong.mp3"});
    app().tap(70, 7);
    EXPECT_EQ(app().lastTransition().kind, "none");
    app().tap(90, 7);
    settle();
    EXPECT_EQ(Game636GateSence::curentPageNo, 2);
    clearSounds();
    // Page 2 is the last page of game 636: a swipe to the left has nowhere to go, and the one to
    // the right below turns back to page 1.
    swipe(-60);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_wrong.mp3"});
    swipe(60);
    settle();
    EXPECT_EQ(app().lastTransition().kind, "slideInL");
    EXPECT_EQ(Game636GateSence::curentPageNo, 1);
    fresh();
    // Game 2 has a single page, so a swipe in either direction runs past an end.
    ASSERT_TRUE(chooser(2));
    clearSounds();
    swipe(-60);
    swipe(60);
    EXPECT_EQ(effects(), (std::vector<std::string>{"ef_wrong.mp3", "ef_wrong.mp3"}));
}

TEST_F(ChooserTest, StarPlatformIconsFollowTheStarRecord)
{
    // All fifteen levels count as finished, so the first five are open and their pictures differ
    // only by the star record.
    setFinished(2, 15);
    // Records 1 to 3 have pictures of their own. The record 4 is out of that range and has to fall
    // back to the plain open picture, just as 0 does.
    const int records[] = {0, 1, 2, 3, 4};
    for (int level = 1; level <= 5; ++level) {
        platform::KeyValueStore::getInstance()->setIntegerForKey("game2_gate_star_" + std::to_string(level),
                                                                 records[level - 1]);
    }
    ASSERT_TRUE(chooser(2));
    const char* expected[] = {"game2_gate_open.png", "game2_gate_open1.png", "game2_gate_open2.png",
                              "game2_gate_open3.png", "game2_gate_open.png"};
    for (int level = 1; level <= 5; ++level) {
        const std::string key = gate()->levelIcons()[level - 1]->getTexture()->getCacheKey();
        // Only a part of the key is compared, and the ending matters: "game2_gate_open.png" is not
        // contained in "game2_gate_open1.png", so a starred picture cannot pass for the plain one.
        EXPECT_NE(key.find(expected[level - 1]), std::string::npos) << key;
    }
    std::size_t arrows = 0;
    for (platform::Sprite* sprite : app().findNodes<platform::Sprite>()) {
        arrows +=
            sprite->getTexture() && sprite->getTexture()->getCacheKey().find("game2_direction") != std::string::npos;
    }
    // One arrow joins each level to the next, and fifteen levels have fourteen such gaps.
    EXPECT_EQ(arrows, 14u);
}

TEST_F(ChooserTest, MusicRulesWithTheSwitch)
{
    struct Case {
        int game;
        bool soundOn;
        std::vector<std::string> calls;
        std::vector<std::string> tapSounds;
    };
    // With the switch off, neither 636 nor 13 touches the music, but their taps differ: 636 stays
    // silent on a locked icon while 13 still plays the wrong sound. With it on, game 24 also sets
    // the volume, between the stop and the start.
    const std::vector<Case> cases = {
        {636, true, {"stopBackgroundMusic", "playBackgroundMusic"}, {"ef_wrong.mp3"}},
        {24, true, {"stopBackgroundMusic", "setBackgroundMusicVolume", "playBackgroundMusic"}, {"ef_wrong.mp3"}},
        {636, false, {}, {}},
        {13, false, {}, {"ef_wrong.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " sound " << c.soundOn);
        fresh();
        GameUtil::isSoundOpen = c.soundOn;
        platform::RecordingAudioEngine& audio = testsupport::recordingAudio();
        // Puts music in place as if coming from the menu; its own call is then cleared, so that
        // the kinds collected below are the chooser's alone.
        audio.playBackgroundMusic("menu.mp3", true);
        clearSounds();
        ASSERT_TRUE(chooser(c.game));
        std::vector<std::string> kinds;
        for (const platform::AudioCall& call : audio.calls())
            kinds.push_back(call.kind);
        EXPECT_EQ(kinds, c.calls);
        clearSounds();
        tapIcon(2);
        EXPECT_EQ(effects(), c.tapSounds);
    }
}

TEST_F(ChooserTest, BackLeadsToTheModuleChooserAtTheStoredEntry)
{
    platform::KeyValueStore::getInstance()->setIntegerForKey("savedItemNo", 4);
    // The change of screen on the way back differs from game to game, while the entry returned to
    // is the same stored 4.
    for (const auto& [game, kind] : std::vector<std::pair<int, std::string>>{{636, "flipX"}, {22, "fadeDown"}}) {
        ASSERT_TRUE(chooser(game));
        app().tap(10, 7);
        settle();
        EXPECT_NE(layer<GateSence>(), nullptr);
        EXPECT_EQ(GateSence::itemNo, 4);
        EXPECT_EQ(app().lastTransition().kind, kind);
    }
}

TEST_F(ChooserTest, LaunchWithAGameOpensItsChooserInPlaceOfTheMenu)
{
    platform::Application::setLaunchGame(636);
    ASSERT_TRUE(app().bootApp());
    // The loading screen's pictures arrive from the loader thread in wall time.
    for (int i = 0; i < 2000 && !gate(); ++i) {
        app().step(0.025);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Put back before the assertion, because a failing ASSERT_NE leaves the function at once and
    // the launch game would stay set for the tests that follow.
    platform::Application::setLaunchGame(0);
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(gate()->row().game, 636);
}

}  // namespace

namespace {

TEST_F(ChooserTest, OpenLevelTapOpensTheGameSceneInAnOddWindow)
{
    fresh(platform::Size(600, 900));
    setFinished(636, 10);
    ASSERT_TRUE(chooser(636, 2));
    clearSounds();
    // Game 636 shows nine levels to a page, so the first icon of page 2 is level 10, which is open
    // with 10 finished. The game has to receive that level number and not the slot 1.
    app().tap(20, 70);
    EXPECT_EQ(effects(), std::vector<std::string>{"ef_btn.mp3"});
    settle();
    EXPECT_EQ(app().lastTransition().kind, "splitCols");
    GameSceneFrame* game = layer<GameSceneFrame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelId(), 10);
}

}  // namespace

namespace {

// A chooser over a row whose last page is short.
class ShortPageChooser : public GameGateSence {
public:
    explicit ShortPageChooser(const GameRow& row) : GameGateSence(row) {}
};

TEST_F(ChooserTest, AShortLastPageMakesNoIconsPastTheLastLevel)
{
    // A copy, so the changes below leave the real row of game 24 as it is. Row, page and flag are
    // static because the chooser is still on screen when the test body returns, and the row points
    // at the other two.
    static GameRow row = *GameRows::find(24);
    static int page = 3;
    static bool music = false;
    // With nine levels to a page, page 3 begins at level 19, so 22 levels leave it four icons and
    // not nine.
    row.levels = 22;
    row.curentPageNo = &page;
    row.changeBgMusic = &music;
    setFinished(24, 22);
    auto* chooser = new ShortPageChooser(row);
    ASSERT_TRUE(chooser->init());
    chooser->autorelease();
    ASSERT_TRUE(show(SenceScene::holding(chooser)));
    std::vector<int> levels;
    for (platform::Sprite* icon : chooser->levelIcons())
        levels.push_back(icon->getTag());
    EXPECT_EQ(levels, (std::vector<int>{19, 20, 21, 22}));
}

// Every chooser's open-level numbers, in the colour, font and size the
// chooser gives them, read on their pictures at 4.5:1 or better (the star
// platform's starred pictures included), at the design size and at an
// odd-ratio window.
TEST_F(ChooserTest, OpenLevelNumbersReadOnTheirPictures)
{
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 900.f)}) {
        for (const int game : {636, 24, 22, 11, 13, 2}) {
            SCOPED_TRACE(testing::Message() << "game " << game << " at " << window.width);
            fresh(window);
            // Four finished levels open a fifth, which gives each chooser at least five numbers to
            // read.
            setFinished(game, 4);
            // Gives levels 1, 2 and 3 one, two and three stars, so that all three starred pictures
            // of game 2 are measured; the other games are not looked up under these keys.
            for (int level = 1; level <= 3; ++level)
                platform::KeyValueStore::getInstance()->setIntegerForKey("game2_gate_star_" + std::to_string(level),
                                                                         level);
            ASSERT_TRUE(chooser(game, 1));
            // The picture is taken only after the change of screen has ended, so that the numbers
            // are measured on the icons they stand on.
            settle();
            const platform::Image shot = testsupport::screenshotImage(app(), "chooser.png");
            ASSERT_FALSE(shot.empty());
            int numbers = 0;
            for (platform::Label* label : app().findNodes<platform::Label>(gate())) {
                const std::string text = label->getString();
                // Passes over empty labels and those with anything but digits, such as titles.
                if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
                    continue;
                SCOPED_TRACE(text);
                ++numbers;
                EXPECT_GE(testsupport::labelContrast(shot, label), 4.5);
            }
            // Guards against an empty check: if labels were missing or not found, the contrast
            // test above would have run on too few numbers and still passed.
            EXPECT_GE(numbers, 5);
        }
    }
}

}  // namespace
