/*
 * Plays through the menu by tapping at window percentages: the age, consent and base mode dialogs,
 * the sound switch, the links, the title animation and the ways out. Stored keys decide which
 * dialog opens first, so they are written before the menu is created. Within a dialog path each
 * tap relies on the dialog that the tap before it opened. Results are read from the names of the
 * visible dialogs, the store, and the recorded audio, host and page-opening calls.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/RandomSource.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/WebPageLink.h"
#include "tests/support/ScreenPixels.h"
#include "tests/shell/ShellApp.h"

namespace shelltest {
namespace {

using MenuSenceTest = ShellApp;

// Consent states the host activity received, oldest first.
std::vector<bool> consentsTold()
{
    std::vector<bool> states;
    for (const platform::HostCall& call : testsupport::hostCalls()) {
        // Attempts that did not succeed are left out, so a state counts as told only when the call
        // went through.
        if (call.kind == "callVoidMethod" && call.methodName == "isUserAgreeYszc" && call.succeeded) {
            states.push_back(call.arg);
        }
    }
    return states;
}

// Counts plays since the record was last cleared, so callers clear it first or compare with an
// earlier count.
std::size_t effects(const std::string& path)
{
    return testsupport::recordingAudio().count("playEffect", path);
}

TEST_F(MenuSenceTest, StartDecisionFollowsTheStoredKeys)
{
    struct Case {
        const char* what;
        // The set flags separate a missing key from one stored as false. Where a set flag is
        // false, the value beside it is not used.
        bool setConsent, consent, setBase, base;
        int useTime;
        const char* dialogs;
        bool consentAfter;
        std::vector<bool> told;
        int useTimeAfter;
        bool personalButtons;
    };
    // Base mode is looked at first: its notice opens even when consent is stored, and a use
    // counter of 3 is then left at 3. Otherwise a counter above zero becomes consent, is told to
    // the host and goes back to 0, while -1 is left alone and the age question opens.
    const std::vector<Case> cases = {
        {"first start", false, false, false, false, 0, "age14Panel", false, {}, 0, true},
        {"consented", true, true, false, false, 0, "", true, {}, 0, true},
        {"refused before", true, false, true, false, 0, "age14Panel", false, {}, 0, true},
        {"use counter counts as consent", false, false, false, false, 3, "", true, {true}, 0, true},
        {"negative counter is no consent", false, false, false, false, -1, "age14Panel", false, {}, -1, true},
        {"base mode skips consent", true, false, true, true, 3, "baseModePanel", false, {}, 3, false},
        {"base mode while consented", true, true, true, true, 0, "baseModePanel", true, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.setConsent) {
            store().setBoolForKey("isUserAgreeYszc", c.consent);
        }
        if (c.setBase) {
            store().setBoolForKey("isBaseMode", c.base);
        }
        // Zero leaves the key out of the store, and the check below reads a missing key as 0 too.
        if (c.useTime != 0) {
            store().setIntegerForKey("appUseTime_new", c.useTime);
        }
        bootToMenu();
        EXPECT_EQ(shownDialogs(), c.dialogs);
        EXPECT_EQ(store().getBoolForKey("isUserAgreeYszc", false), c.consentAfter);
        // Consent that was already stored is not told again; just the one made from the counter
        // appears.
        EXPECT_EQ(consentsTold(), c.told);
        EXPECT_EQ(store().getIntegerForKey("appUseTime_new", 0), c.useTimeAfter);
        EXPECT_EQ(harness().findByName("myBtn")->isVisible(), c.personalButtons);
        EXPECT_EQ(harness().findByName("jubaoBtn")->isVisible(), c.personalButtons);
    }
}

TEST_F(MenuSenceTest, UserIdIsMadeOnceFromSixRandomDigitsAndTheSeconds)
{
    bootToMenu();
    const std::string id = store().getStringForKey("user_id", "");
    // Six random digits and ten digits of seconds make 16. The check is fatal because the parsing
    // below relies on that split.
    ASSERT_EQ(id.size(), 16u) << id;
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) << id;
    // A leading zero would mean a random part below 100000.
    EXPECT_NE(id[0], '0');
    const long long seconds = std::stoll(id.substr(6));
    EXPECT_GE(seconds, testsupport::Harness::kClockStartMicros / 1000000);
    // The minute of leeway allows for the harness clock moving on while the app boots.
    EXPECT_LT(seconds, testsupport::Harness::kClockStartMicros / 1000000 + 60);

    // Back from the chooser: a new menu keeps the identifier.
    store().setBoolForKey("isUserAgreeYszc", true);
    harness().runScene(MenuSence::createScene());
    EXPECT_EQ(store().getStringForKey("user_id", ""), id);
}

TEST_F(MenuSenceTest, UserIdDigitsDoNotFollowFromTheSeconds)
{
    // Two first launches in the same second, the C generator seeded alike:
    // the harness's fixed source gives the same digits, the system's do not.
    const auto firstLaunchDigits = [this] {
        // Clearing the stored identifier makes the next menu create a new one, so a single process
        // can act out several first launches.
        store().setStringForKey("user_id", "");
        // The generator is seeded alike every time, so digits taken from std::rand would repeat
        // and the last comparison would fail.
        std::srand(unsigned(testsupport::Harness::kClockStartMicros / 1000000));
        harness().runScene(MenuSence::createScene());
        return store().getStringForKey("user_id", "").substr(0, 6);
    };
    bootToMenu();
    // A constant source has to give equal digits, which shows that they come from RandomSource and
    // that nothing else varies them.
    platform::RandomSource::setSource([] { return 12345u; });
    const std::string seeded = firstLaunchDigits();
    EXPECT_EQ(firstLaunchDigits(), seeded);
    platform::RandomSource::useSystem();
    const std::string first = firstLaunchDigits();
    const std::string second = firstLaunchDigits();
    EXPECT_NE(first, second);
    for (const std::string& digits : {first, second}) {
        ASSERT_EQ(digits.size(), 6u);
        EXPECT_GE(std::stoi(digits), 100000);
    }
}

TEST_F(MenuSenceTest, AgeQuestionLeadsToConsentDirectlyOrThroughTheParents)
{
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> taps;
        const char* dialogs;
        bool age14more;
    };
    // 70, 30 answers 14 or older and 30, 30 under 14. In the fourth case 32, 18 disagrees in the
    // first consent dialog, which opens the second; in the fifth 50, 27 then chooses base mode
    // there and closes the dialogs.
    const std::vector<Case> cases = {
        {"14 or older", {{70, 30}}, "firstYszcPanel", true},
        {"under 14", {{30, 30}}, "parentConfirmPanel", false},
        {"under 14, parent agrees", {{30, 30}, {70, 28}}, "firstYszcPanel", false},
        {"disagree", {{70, 30}, {32, 18}}, "secondYszcPanel", true},
        {"base mode notice reviewed", {{70, 30}, {32, 18}, {50, 27}}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        bootToMenu();
        for (const auto& [x, y] : c.taps) {
            harness().tap(x, y);
        }
        EXPECT_EQ(shownDialogs(), c.dialogs);
        // The default is true, so a false shows that the answer was written. The agreement of a
        // parent leads on to consent but leaves the stored age answer at false.
        EXPECT_EQ(testsupport::store().getBoolForKey("age14more", true), c.age14more);
    }
}

TEST_F(MenuSenceTest, ChoosingBaseModeHidesThePersonalButtonsAndTellsTheHostNo)
{
    bootToMenu();
    // The path runs from the age answer through the disagreement to base mode in the second
    // consent dialog.
    harness().tap(70, 30);
    harness().tap(32, 18);
    harness().tap(50, 27);
    EXPECT_EQ(shownDialogs(), "");
    // Each default is the opposite of the expected value, so a key that was not written fails the
    // check.
    EXPECT_TRUE(store().getBoolForKey("isBaseMode", false));
    EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", true));
    EXPECT_EQ(consentsTold(), std::vector<bool>{false});
    EXPECT_FALSE(shown("myBtn"));
    EXPECT_FALSE(shown("jubaoBtn"));

    // No notice in the run in which base mode was chosen.
    harness().runScene(MenuSence::createScene());
    // The stored key now says base mode, which on a later start would open the notice; here the
    // menu must come up without it.
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_FALSE(shown("myBtn"));
}

TEST_F(MenuSenceTest, BaseModeNoticeShowsOncePerRun)
{
    store().setBoolForKey("isBaseMode", true);
    bootToMenu();
    EXPECT_EQ(shownDialogs(), "baseModePanel");
    // Accepts the notice and stays in base mode.
    harness().tap(30, 35);
    EXPECT_EQ(shownDialogs(), "");
    harness().runScene(MenuSence::createScene());
    EXPECT_EQ(shownDialogs(), "");

    // Reviewing the policies opens the first consent dialog.
    MenuSence::baseModeConfirmShowdCount = 0;
    // With the count back at zero the menu behaves as in a new run and shows the notice again,
    // although the process is the same.
    harness().runScene(MenuSence::createScene());
    harness().tap(70, 35);
    EXPECT_EQ(shownDialogs(), "firstYszcPanel");
}

TEST_F(MenuSenceTest, TheBaseModeNoticesTextStaysInsideItsPanel)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + " x " + std::to_string(int(window.height)));
        fresh(window);
        store().setBoolForKey("isBaseMode", true);
        bootToMenu();
        platform::Node* panel = harness().findByName("baseModePanel");
        platform::Node* text = harness().findByName("baseModeText");
        ASSERT_TRUE(panel && text);
        // The two boxes are compared directly, which makes sense only while both are given in the
        // same coordinate space.
        const platform::Rect outer = panel->getBoundingBox();
        const platform::Rect inner = text->getBoundingBox();
        EXPECT_GE(inner.getMinX(), outer.getMinX());
        EXPECT_LE(inner.getMaxX(), outer.getMaxX());
        EXPECT_GE(inner.getMinY(), outer.getMinY());
        EXPECT_LE(inner.getMaxY(), outer.getMaxY());
    }
}

// Every dialog shares one panel picture, shown at its own scale: each panel
// ends inside the window, and the dialog's texts and buttons inside its panel.
TEST_F(MenuSenceTest, TheDialogsStayInsideTheWindowAndTheirContentInsideThePanel)
{
    struct Case {
        const char* panel;
        bool baseMode;
        std::vector<std::pair<float, float>> taps;
    };
    // Each entry holds the taps that lead from the first dialog to the named panel. The age
    // question and the base mode notice open by themselves and need none.
    const std::vector<Case> cases = {
        {"age14Panel", false, {}},
        {"parentConfirmPanel", false, {{30, 30}}},
        {"firstYszcPanel", false, {{70, 30}}},
        {"secondYszcPanel", false, {{70, 30}, {32, 18}}},
        {"baseModePanel", true, {}},
    };
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 1000)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.panel) + " at " + std::to_string(int(window.width)));
            fresh(window);
            store().setBoolForKey("isBaseMode", c.baseMode);
            // The notice depends on this count as well as on the stored key, so both are set
            // before the menu is made.
            MenuSence::baseModeConfirmShowdCount = 0;
            bootToMenu();
            for (const auto& [x, y] : c.taps) {
                harness().tap(x, y);
            }
            // Fatal, because measuring after a tap that missed would examine the wrong dialog or a
            // null panel.
            ASSERT_EQ(shownDialogs(), c.panel);
            platform::Node* panel = harness().findByName(c.panel);
            // Window coordinates allow a comparison both with the edges of the window and with
            // nodes that have other parents.
            const platform::Rect outer = testsupport::windowRect(panel);
            EXPECT_GE(outer.getMinX(), 0.f);
            EXPECT_LE(outer.getMaxX(), window.width);
            EXPECT_GE(outer.getMinY(), 0.f);
            EXPECT_LE(outer.getMaxY(), window.height);
            int contents = 0;
            // The texts and buttons are siblings of the panel, not its children. Those that are
            // visible and on the panel's z-order are taken as its content, which leaves out the
            // main screen behind it.
            for (platform::Node* node : panel->getParent()->getChildren()) {
                if (node == panel || !node->isVisible() || node->getLocalZOrder() != panel->getLocalZOrder())
                    continue;
                const platform::Rect inner = testsupport::windowRect(node);
                if (inner.size.width >= window.width)
                    continue;  // the dimming behind the panel
                ++contents;
                EXPECT_GE(inner.getMinX(), outer.getMinX()) << node->getPositionX() << ", " << node->getPositionY();
                EXPECT_LE(inner.getMaxX(), outer.getMaxX()) << node->getPositionX() << ", " << node->getPositionY();
                EXPECT_GE(inner.getMinY(), outer.getMinY()) << node->getPositionX() << ", " << node->getPositionY();
                EXPECT_LE(inner.getMaxY(), outer.getMaxY()) << node->getPositionX() << ", " << node->getPositionY();
            }
            // If the conditions above skipped everything, the loop would pass without having
            // checked anything; this asks for at least three measured parts.
            EXPECT_GE(contents, 3);
        }
    }
}

TEST_F(MenuSenceTest, ExitFromTheDialogsClearsConsentAndEndsAfterADelay)
{
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> taps;
    };
    const std::vector<Case> cases = {
        {"second consent dialog", {{70, 30}, {32, 18}, {22, 27}}},
        {"parent confirmation", {{30, 30}, {30, 28}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Gives the key a value, so that the read below, with true as its default, shows that
        // leaving did not turn base mode on.
        store().setBoolForKey("isBaseMode", false);
        bootToMenu();
        for (const auto& [x, y] : c.taps) {
            harness().tap(x, y);
        }
        EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", true));
        EXPECT_FALSE(store().getBoolForKey("isBaseMode", true));
        EXPECT_EQ(consentsTold(), std::vector<bool>{false});
        // Leaving from a dialog is delayed: the app still runs right after the tap and has ended a
        // quarter of a second of harness time later.
        EXPECT_FALSE(platform::Director::getInstance()->hasEnded());
        harness().step(0.25);
        EXPECT_TRUE(platform::Director::getInstance()->hasEnded());
    }
}

TEST_F(MenuSenceTest, ParentConfirmationButtonsStopActingOnceExitIsChosen)
{
    bootToMenu();
    harness().tap(30, 30);
    harness().tap(30, 28);
    // Taken after the exit tap, so its own click is included and a further click would raise the
    // number. The next two taps fall into the delay before the app ends.
    const std::size_t clicks = effects("ef_btn.mp3");
    harness().tap(70, 28);
    harness().tap(30, 28);
    EXPECT_EQ(effects("ef_btn.mp3"), clicks);
    EXPECT_EQ(shownDialogs(), "parentConfirmPanel");
    // A second exit that got through would add another false to this list.
    EXPECT_EQ(consentsTold(), std::vector<bool>{false});
}

TEST_F(MenuSenceTest, PolicyLinksOpenTheirPagesAndKeepTheDialog)
{
    // The expected addresses are this base followed by the path of the page.
    platform::Settings::getInstance()->setPolicyHostBaseUrl("https://policy.example.com/");
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> taps;
        const char* url;
        const char* dialog;
    };
    const std::vector<Case> cases = {
        {"privacy policy",
         {{70, 30}, {44, 33}},
         "https://policy.example.com/html/yszc/yszc_velomira_v10_2.html",
         "firstYszcPanel"},
        {"user agreement",
         {{70, 30}, {68, 33}},
         "https://policy.example.com/html/yhxy/yhxy_velomira.html",
         "firstYszcPanel"},
        {"children's privacy",
         {{70, 30}, {48, 27}},
         "https://policy.example.com/html/yszc/etyszc_velomira.html",
         "firstYszcPanel"},
        {"children's privacy from the parents",
         {{30, 30}, {49, 39}},
         "https://policy.example.com/html/yszc/etyszc_velomira.html",
         "parentConfirmPanel"},
    };
    bootToMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Following a link stores no consent, so a new menu begins at the age question again and
        // each path can start from there.
        harness().runScene(MenuSence::createScene());
        // The opener's record is emptied so that it holds the page of this case alone.
        testsupport::recordingUrlOpener().clear();
        for (const auto& [x, y] : c.taps) {
            harness().tap(x, y);
        }
        EXPECT_EQ(testsupport::urlLog(), std::vector<std::string>{c.url});
        EXPECT_EQ(shownDialogs(), c.dialog);
        EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", false));
    }
}

TEST_F(MenuSenceTest, FilingLinkOpensTheRegistryPage)
{
    platform::Settings::getInstance()->setFilingRegistryUrl("https://beian.example.com/");
    // With consent stored no dialog covers the link and swallows the tap.
    store().setBoolForKey("isUserAgreeYszc", true);
    bootToMenu();
    harness().tap(50, 2.5f);
    EXPECT_EQ(testsupport::urlLog(), std::vector<std::string>{"https://beian.example.com/"});
    EXPECT_EQ(effects("ef_btn.mp3"), 1u);
}

TEST_F(MenuSenceTest, APolicyPageTheSystemCannotShowLeavesANoticeWithItsAddress)
{
    platform::Settings::getInstance()->setPolicyHostBaseUrl("https://policy.example.com/");
    bootToMenu();
    // From here on the opener reports failure, which makes the menu fall back to the notice.
    testsupport::recordingUrlOpener().setResult(false);
    harness().tap(70, 30);
    harness().tap(44, 33);
    harness().frames(2);
    platform::Node* notice = harness().findByName(WebPageLink::kNoticeName);
    ASSERT_NE(notice, nullptr);
    const auto labels = harness().findNodes<platform::Label>(notice);
    ASSERT_EQ(labels.size(), 1u);
    const std::string url = "https://policy.example.com/html/yszc/yszc_velomira_v10_2.html";
    // Comparing the end of the label leaves the wording in front of the address free to change.
    EXPECT_EQ(labels[0]->getString().substr(labels[0]->getString().size() - url.size()), url);
    // The failed link must not close the dialog it was tapped in.
    EXPECT_EQ(shownDialogs(), "firstYszcPanel");
}

TEST_F(MenuSenceTest, SoundButtonClicksFirstThenSwitchesTheMusic)
{
    store().setBoolForKey("isUserAgreeYszc", true);
    bootToMenu();
    platform::RecordingAudioEngine& audio = testsupport::recordingAudio();
    EXPECT_EQ(audio.currentMusic(), "bgmusic_menu.mp3");
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    // The cast is unchecked, so the node with this name has to be a sprite.
    auto* button = static_cast<platform::Sprite*>(harness().findByName("soundBtn"));

    audio.clearCalls();
    harness().tap(90, 7);
    // The exact number is asserted first because the next lines index into the calls.
    ASSERT_EQ(audio.calls().size(), 2u);
    // The click comes before the music is stopped, while the sound is still on.
    EXPECT_EQ(audio.calls()[0].kind, "playEffect");
    EXPECT_EQ(audio.calls()[0].path, "ef_btn.mp3");
    EXPECT_EQ(audio.calls()[1].kind, "stopBackgroundMusic");
    EXPECT_FALSE(GameUtil::isSoundOpen);
    EXPECT_EQ(button->getTexture(), cache->getTextureForKey("btn_sound_close.png"));

    audio.clearCalls();
    harness().tap(90, 7);
    ASSERT_EQ(audio.calls().size(), 3u);
    EXPECT_EQ(audio.calls()[0].kind, "playEffect");
    // When switching on again, the volume is set before the music starts, so it does not begin at
    // another level.
    EXPECT_EQ(audio.calls()[1].kind, "setBackgroundMusicVolume");
    EXPECT_FLOAT_EQ(audio.calls()[1].volume, 0.5f);
    EXPECT_EQ(audio.calls()[2].kind, "playBackgroundMusic");
    EXPECT_EQ(audio.calls()[2].path, "bgmusic_menu.mp3");
    EXPECT_TRUE(audio.calls()[2].loop);
    EXPECT_TRUE(GameUtil::isSoundOpen);
    EXPECT_EQ(button->getTexture(), cache->getTextureForKey("btn_sound_open.png"));
}

TEST_F(MenuSenceTest, SoundSwitchDecidesTheMenuMusicAndSomeClicks)
{
    store().setBoolForKey("isUserAgreeYszc", true);
    bootToMenu();
    platform::RecordingAudioEngine& audio = testsupport::recordingAudio();
    harness().tap(90, 7);
    // The tap on the sound button has itself stopped the music; without clearing, that stop would
    // be counted against the new menu.
    audio.clearCalls();
    harness().runScene(MenuSence::createScene());
    EXPECT_EQ(audio.count("playBackgroundMusic"), 0u);
    // With the switch off a new menu leaves the music alone entirely: it neither starts nor stops
    // it.
    EXPECT_EQ(audio.count("stopBackgroundMusic"), 0u);

    struct Case {
        const char* what;
        float x, y;
        std::size_t clicksOff;
    };
    // Sound off: the complaint button and the filing link are silent, the others click.
    const std::vector<Case> cases = {
        {"complaint", 9, 40, 0},
        {"filing link", 50, 2.5f, 0},
        {"personal page", 91, 52, 1},
        {"policy button", 9, 52, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new menu for each case, so that whatever the previous tap opened is not in the way of
        // the next.
        harness().runScene(MenuSence::createScene());
        audio.clearCalls();
        harness().tap(c.x, c.y);
        EXPECT_EQ(effects("ef_btn.mp3"), c.clicksOff);
    }
}

TEST_F(MenuSenceTest, ExitButtonAndBackKeyEndAtOnceOnlyWhenTheScreenIsFree)
{
    struct Case {
        const char* what;
        bool consented;
        bool useBackKey;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"exit button", true, false, true},
        {"back key", true, true, true},
        {"back key under the age question", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // A stored false brings up the age question just as a missing key does, which gives the
        // third case its dialog.
        testsupport::store().setBoolForKey("isUserAgreeYszc", c.consented);
        bootToMenu();
        testsupport::recordingAudio().clearCalls();
        if (c.useBackKey) {
            harness().back();
        } else {
            harness().tap(10, 7);
        }
        // There is no step in between: unlike leaving from a dialog, this ends the app at once.
        // While the age question is open the back key has no effect.
        EXPECT_EQ(platform::Director::getInstance()->hasEnded(), c.ends);
        // Leaving this way is silent, and so is the back key that was ignored.
        EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
    }
}

TEST_F(MenuSenceTest, StartOpensTheChooserAtTheSavedEntry)
{
    struct Case {
        bool saved;
        int entry;
    };
    for (const Case& c : std::vector<Case>{{false, 1}, {true, 7}, {true, 9}}) {
        SCOPED_TRACE(c.entry);
        fresh();
        testsupport::store().setBoolForKey("isUserAgreeYszc", true);
        // Without a saved entry the key stays missing, and the chooser has to fall back to entry
        // 1.
        if (c.saved) {
            testsupport::store().setIntegerForKey("savedItemNo", c.entry);
        }
        bootToMenu();
        harness().tap(50, 23);
        harness().frames(1);
        EXPECT_EQ(harness().lastTransition().kind, "fade");
        EXPECT_FLOAT_EQ(harness().lastTransition().duration, 1.f);
        // The entry and the music flag are set when the fade begins, so they can be read before
        // the step below completes it.
        EXPECT_EQ(GateSence::itemNo, c.entry);
        EXPECT_TRUE(GateSence::changeBgMusic);
        harness().step(1.1);
        EXPECT_FALSE(harness().findNodes<GateSence>().empty());
    }
}

TEST_F(MenuSenceTest, TitleLettersSpinOneAfterAnotherAndFireworksComeAndGo)
{
    store().setBoolForKey("isUserAgreeYszc", true);
    bootToMenu();
    MenuSence* menu = layer<MenuSence>();
    ASSERT_NE(menu, nullptr);
    platform::TextureCache* cache = platform::TextureCache::getInstance();
    std::vector<platform::Node*> letters;
    // Going by number in the outer loop puts title_1.png at index 0 and so on, whatever the order
    // of the children. The texture is compared as well because a tag alone could also belong to
    // another sprite.
    for (int n = 1; n <= 7; ++n) {
        for (platform::Node* child : menu->getChildren()) {
            auto* sprite = dynamic_cast<platform::Sprite*>(child);
            if (sprite && sprite->getTag() == n &&
                sprite->getTexture() == cache->getTextureForKey("title_" + std::to_string(n) + ".png")) {
                letters.push_back(sprite);
            }
        }
    }
    ASSERT_EQ(letters.size(), 7u);
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    // Sample in the middle of each half second: one letter turns, and the fireworks stay few and in bounds.
    harness().step(0.25);
    // 21 samples half a second apart are three full rounds of the seven letters, so the return
    // from the last letter to the first is covered.
    for (int half = 0; half < 21; ++half) {
        SCOPED_TRACE(half);
        std::string spinning;
        for (int n = 0; n < 7; ++n) {
            // A running action is taken as the sign that a letter is turning.
            if (letters[n]->getNumberOfRunningActions() > 0) {
                spinning += std::to_string(n + 1);
            }
        }
        // In sample 9 this expects 9 % 7 + 1 = 3. Were letters 3 and 4 turning together, the
        // string would read 34 and fail.
        EXPECT_EQ(spinning, std::to_string(half % 7 + 1));
        int fireworks = 0;
        for (platform::Node* child : menu->getChildren()) {
            // Fireworks are told from other children by their z-order alone, so anything else
            // placed on layer 3 would be counted with them.
            if (child->getLocalZOrder() != 3) {
                continue;
            }
            ++fireworks;
            const platform::Vec2 at = child->getPosition();
            // Half a unit of slack at each edge takes up rounding.
            EXPECT_GE(at.x, win.width * 0.05f - 0.5f);
            EXPECT_LE(at.x, win.width * 0.95f + 0.5f);
            EXPECT_GE(at.y, win.height * 0.40f - 0.5f);
            EXPECT_LE(at.y, win.height * 0.90f + 0.5f);
        }
        // Sample 3 falls at 1.75 s. The first firework, from 0.5 s, went at 1.7 s, and those from
        // 1.0 s and 1.5 s are there, which makes two. The limit of three leaves room for one that
        // goes slightly late.
        EXPECT_LE(fireworks, 3);
        // One every 0.5 s from 0.5 s on, each gone after 1.2 s.
        EXPECT_GE(fireworks, half < 2 ? half : 2);
        harness().step(0.5);
    }
}

TEST_F(MenuSenceTest, DialogsSwallowTapsOnTheMainScreen)
{
    bootToMenu();
    ASSERT_EQ(shownDialogs(), "age14Panel");
    testsupport::recordingAudio().clearCalls();
    // These points are the sound button, the exit button, start and the policy button. Each would
    // leave a trace if it got through: a changed switch, an ended app, a transition or a click.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{90, 7}, {10, 7}, {50, 23}, {9, 52}}) {
        harness().tap(x, y);
    }
    // Gives a reaction that comes a frame late the chance to show before the checks.
    harness().frames(2);
    EXPECT_TRUE(GameUtil::isSoundOpen);
    EXPECT_FALSE(platform::Director::getInstance()->hasEnded());
    EXPECT_EQ(harness().lastTransition().kind, "none");
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
    EXPECT_EQ(shownDialogs(), "age14Panel");
}

}  // namespace
}  // namespace shelltest
