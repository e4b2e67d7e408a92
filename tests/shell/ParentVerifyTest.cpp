/*
 * Drives the consent flow from the menu against a loopback server and a recording host, checking
 * when agreeing opens the digit pad and when it records consent at once. The fixture points the
 * policy address at its own server, so each test sets the answer first, then boots to the consent
 * dialog, agrees, and waits for the fetch before looking at the screen. Results are read from the
 * shown dialogs, the stored consent flag, the calls the host received and the sounds played. The
 * pad tests derive their digits from the target sum in the settings, so they hold for whatever sum
 * is set.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/HostBridge.h"
#include "tests/support/ScreenPixels.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/FormServer.h"

namespace shelltest {
namespace {

const char* const kSettingPath = "/com.orvek.qumfen/pvset.txt";

// Notes, at each consent call to the host, what the store held at that moment.
class OrderCheckingHost : public platform::RecordingHostBridge {
public:
    // The store is read before the call is passed on, so the value is the one from the moment of
    // the call. Both vectors grow by one entry per call and so stay in step; the method's name is
    // not looked at.
    void callVoidMethod(const platform::HostObject& object, const platform::HostMethodInfo& info, bool arg) override
    {
        storedWhenTold.push_back(testsupport::store().getBoolForKey("isUserAgreeYszc", false));
        told.push_back(arg);
        platform::RecordingHostBridge::callVoidMethod(object, info, arg);
    }
    std::vector<bool> storedWhenTold;
    std::vector<bool> told;
};

class ParentVerifyTest : public ShellApp {
protected:
    // The base goes first. A server that fails to start is a fatal failure here, which keeps the
    // test body from running.
    void SetUp() override
    {
        ShellApp::SetUp();
        ASSERT_TRUE(server.start());
    }

    // The bridge still points at the host member, which dies with the fixture, so the shared
    // recorder is put back before the base tears down the app.
    void TearDown() override
    {
        platform::HostBridge::setInstance(&testsupport::recordingHostBridge());
        ShellApp::TearDown();
    }

    // A fresh app whose policy host is the loopback server, up to the first consent dialog.
    void bootToConsent(bool age14more, const platform::Size& window = platform::Size(480.f, 800.f))
    {
        fresh(window);
        // The base address ends in the slash, and the path the server receives is still expected
        // to have just one in front, as in kSettingPath.
        platform::Settings::getInstance()->setPolicyHostBaseUrl(server.baseUrl() + "/");
        // Installed before the menu boots, so a call made as early as that would already land in
        // told.
        platform::HostBridge::setInstance(&host);
        bootToMenu();
        if (age14more) {
            harness().tap(70, 30);
        } else {
            // The younger user's way takes two taps to reach the same dialog, the older user's
            // only one.
            harness().tap(30, 30);
            harness().tap(70, 28);
        }
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(shownDialogs(), "firstYszcPanel");
    }

    // Agrees in the first consent dialog and waits for the decision.
    void agreeAndWait()
    {
        harness().tap(68, 18);
        // Waiting brings the answer in, but the decision needs frames to run on the main thread,
        // hence the two frames after it.
        EXPECT_TRUE(testsupport::waitForHttpAnswers());
        harness().frames(2);
    }

    // Enters the digits on the pad's keys.
    void enter(const std::vector<int>& digits)
    {
        for (const int n : digits) {
            // Keys stand in two rows of five, 17 percent apart: 0 to 4 at height 30, 5 to 9 at
            // height 22. Digit 7 gives 17 + 17 * 2 = 51 across and 22 up.
            harness().tap(17.f + 17.f * (n % 5), n < 5 ? 30.f : 22.f);
        }
    }

    // Reads the six boxes, tagged 200 to 205, from left to right, with an underscore for an empty
    // one: 1 and 2 entered give "12____". The labels are used unchecked, so the pad must exist.
    std::string boxes()
    {
        std::string text;
        for (int i = 0; i < 6; ++i) {
            auto* label = static_cast<platform::Label*>(harness().findByTag(200 + i));
            text += label->getString().empty() ? "_" : label->getString();
        }
        return text;
    }

    // Six digits making the target sum, and six that miss it.
    std::vector<int> rightDigits() const
    {
        std::vector<int> digits;
        // Takes as much of the sum as one digit can hold, then pads with zeros: 17 gives 9 8 0 0 0
        // 0 and 42 gives 9 9 9 9 6 0. Six digits can reach sums from 0 to 54 only.
        int rest = platform::Settings::getInstance()->getParentalCheckTargetSum();
        for (int i = 0; i < 6; ++i) {
            const int digit = rest > 9 ? 9 : rest;
            digits.push_back(digit);
            rest -= digit;
        }
        return digits;
    }
    std::vector<int> wrongDigits() const
    {
        std::vector<int> digits = rightDigits();
        // Moves the last digit by one and keeps it a single digit: for 17 the digits end in 1 and
        // add up to 18, while a last 9 drops to 8.
        digits.back() = digits.back() == 9 ? 8 : digits.back() + 1;
        return digits;
    }

    std::size_t effects(const std::string& path) { return testsupport::recordingAudio().count("playEffect", path); }

    testsupport::FormServer server;
    // Lives for the whole test, so a test that boots several times and checks the calls has to
    // empty both vectors itself.
    OrderCheckingHost host;
};

TEST_F(ParentVerifyTest, TheSettingDecidesBetweenThePadAndConsentAtOnce)
{
    struct Case {
        const char* what;
        const char* body;
        bool age14more;
        bool failing;
        bool pad;
    };
    // The pad opens for exactly "2" at either age and for exactly "1" for the younger user. All
    // other bodies, and a failed fetch, record consent at once; "2\n" and "22" show that the whole
    // body counts, not its first character.
    const std::vector<Case> cases = {
        {"2 for an older user", "2", true, false, true},
        {"2 for a younger user", "2", false, false, true},
        {"1 for a younger user", "1", false, false, true},
        {"1 for an older user", "1", true, false, false},
        {"0", "0", false, false, false},
        {"2 and a line end", "2\n", false, false, false},
        {"two characters", "22", false, false, false},
        {"empty", "", false, false, false},
        {"failed fetch", "2", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setGetBody(kSettingPath, c.body);
        server.setFailing(c.failing);
        // Calls from the case before would otherwise be counted in this one.
        host.told.clear();
        host.storedWhenTold.clear();
        bootToConsent(c.age14more);
        agreeAndWait();

        const std::vector<testsupport::ReceivedRequest> requests = server.requests();
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().method, "GET");
        EXPECT_EQ(requests.back().path, kSettingPath);
        EXPECT_EQ(shownDialogs(), c.pad ? "parentVerifyPanel" : "");
        EXPECT_EQ(store().getBoolForKey("isUserAgreeYszc", false), !c.pad);
        // With the pad open the host has heard nothing yet; it is told only once the sum passes.
        EXPECT_EQ(host.told, c.pad ? std::vector<bool>{} : std::vector<bool>{true});
        // The host hears of the consent before the store holds it.
        EXPECT_EQ(host.storedWhenTold, c.pad ? std::vector<bool>{} : std::vector<bool>{false});
        EXPECT_EQ(effects("ef_right.mp3") + effects("ef_wrong2.mp3"), 0u);
    }
}

TEST_F(ParentVerifyTest, OfflineHostRecordsConsentAtOnce)
{
    // This body would open the pad if it were fetched, so consent without a pad can only come from
    // the failed fetch.
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    server.stop();
    agreeAndWait();
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
    EXPECT_EQ(host.told, std::vector<bool>{true});
}

TEST_F(ParentVerifyTest, OverlaySwallowsTapsAndTheBackKeyWhileFetching)
{
    server.setGetBody(kSettingPath, "0");
    // Keeps the request pending while the taps and the back key below are tried.
    server.setDelay(2.0);
    bootToConsent(true);
    harness().tap(68, 18);
    EXPECT_EQ(shownDialogs(), "loadingSpinner");
    // Drops the sounds made so far, so the later count covers only the blocked input.
    testsupport::recordingAudio().clearCalls();
    harness().tap(90, 7);
    harness().tap(50, 23);
    harness().back();
    // A tap or key that got through would show here as a flipped sound switch, a scene change, an
    // ended app or a click.
    EXPECT_TRUE(GameUtil::isSoundOpen);
    EXPECT_EQ(harness().lastTransition().kind, "none");
    EXPECT_FALSE(platform::Director::getInstance()->hasEnded());
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
    EXPECT_TRUE(testsupport::waitForHttpAnswers());
    harness().frames(2);
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
}

TEST_F(ParentVerifyTest, NoTapSlipsInBetweenTheAnswerAndTheDecision)
{
    server.setGetBody(kSettingPath, "0");
    server.setDelay(1.0);
    bootToConsent(true);
    harness().tap(68, 18);
    // The request must have reached the server before the sleep starts, since the sleep is
    // measured against the server's delay of one second.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(shownDialogs(), "loadingSpinner");
    // Let the late answer reach the main-thread queue, then press in the frame that delivers it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    testsupport::recordingAudio().clearCalls();
    // The press begins while the overlay is still up and ends after the frame that takes it away;
    // the release must not work the sound switch underneath.
    harness().touchDownPercent(0, 90, 7);
    harness().frames(1);
    harness().touchUpPercent(0, 90, 7);
    harness().frames(2);
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
    EXPECT_TRUE(GameUtil::isSoundOpen);
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
}

TEST_F(ParentVerifyTest, PadFillsFromTheLeftAndPassesOnTheRightSum)
{
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    agreeAndWait();
    ASSERT_EQ(shownDialogs(), "parentVerifyPanel");
    const std::vector<int> digits = rightDigits();
    enter({digits[0], digits[1], digits[2]});
    // Three keys fill the three left boxes, and a part-filled pad decides nothing.
    EXPECT_EQ(boxes().substr(3), "___");
    EXPECT_EQ(boxes()[0], '0' + digits[0]);
    EXPECT_TRUE(host.told.empty());
    enter({digits[3], digits[4], digits[5]});

    // The sixth key itself triggers the check: consent is stored and the host told before the
    // blink has run out.
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
    EXPECT_EQ(host.told, std::vector<bool>{true});
    EXPECT_EQ(host.storedWhenTold, std::vector<bool>{false});
    EXPECT_EQ(effects("ef_right.mp3"), 1u);
    EXPECT_EQ(effects("ef_wrong2.mp3"), 0u);
    // A seventh key during the blink finds no box: only its click.
    const std::size_t clicks = effects("ef_btn.mp3");
    enter({1});
    EXPECT_EQ(effects("ef_btn.mp3"), clicks + 1);
    EXPECT_EQ(effects("ef_right.mp3"), 1u);
    // Long enough for the blink to finish and the pad to close.
    harness().step(1.6);
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_FALSE(shown("padTick"));
    // Still one call: neither the extra key nor the end of the blink tells the host again.
    EXPECT_EQ(host.told, std::vector<bool>{true});
}

TEST_F(ParentVerifyTest, WrongSumBlinksThenEmptiesTheBoxesForANewTry)
{
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    agreeAndWait();
    enter(wrongDigits());
    EXPECT_EQ(effects("ef_wrong2.mp3"), 1u);
    EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", false));
    // The wrong digits stay readable while the cross blinks and are emptied only afterwards.
    EXPECT_EQ(boxes().find('_'), std::string::npos);
    harness().step(1.6);
    EXPECT_EQ(boxes(), "______");
    EXPECT_FALSE(shown("padCross"));
    EXPECT_EQ(shownDialogs(), "parentVerifyPanel");
    EXPECT_TRUE(host.told.empty());

    enter(rightDigits());
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
}

TEST_F(ParentVerifyTest, ANewCheckStopsTheBlinkOfTheLastOne)
{
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    agreeAndWait();
    enter(wrongDigits());
    // Clearing makes room for a second try while the first cross is still blinking.
    harness().tap(90, 42);
    EXPECT_EQ(boxes(), "______");
    enter(rightDigits());
    const std::string passed = boxes();
    // The old blink must be stopped, not just hidden, or its end would empty the boxes that now
    // hold the passed digits.
    EXPECT_EQ(harness().findByName("padCross")->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(shown("padCross"));
    // Past the end of the earlier blink, the passed digits are still there.
    harness().step(0.6);
    EXPECT_EQ(boxes(), passed);
    harness().step(1.0);
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
}

TEST_F(ParentVerifyTest, ClearDuringAFailBlinkEndsTheCrossAndKeepsTheNewTry)
{
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    agreeAndWait();
    enter(wrongDigits());
    // Lets the blink get under way, so the clear falls in the middle of it.
    harness().frames(4);
    harness().tap(90, 42);  // clear
    enter({1, 2});
    // Looks every second frame for 80 frames, so a cross that flashes up only briefly is caught
    // too, and the message tells at which round.
    for (int frame = 0; frame < 40; ++frame) {
        harness().frames(2);
        ASSERT_FALSE(shown("padCross")) << frame;
    }
    EXPECT_EQ(boxes(), "12____") << "the end of the old blink does not empty the new try";
}

TEST_F(ParentVerifyTest, ThePadPictureStatesTheSumOfTheSetting)
{
    server.setGetBody(kSettingPath, "2");
    for (const int sum : {17, 42}) {
        SCOPED_TRACE(sum);
        bootToConsent(true);
        ASSERT_TRUE(platform::Settings::getInstance()->setParentalCheckTargetSum(sum));
        // A menu built after the change, brought back to the consent dialog.
        harness().runScene(MenuSence::createScene());
        harness().tap(70, 30);
        agreeAndWait();
        ASSERT_EQ(shownDialogs(), "parentVerifyPanel");
        auto* label = static_cast<platform::Label*>(harness().findByName("padTargetSum"));
        ASSERT_NE(label, nullptr);
        const std::string text = label->getString();
        // Both sums have two digits, so the last two characters must be the sum; the size check
        // wants some wording in front of it.
        EXPECT_EQ(text.substr(text.size() - 2), std::to_string(sum));
        EXPECT_GT(text.size(), 2u);
        // The digits are worked out from the changed setting, so passing shows that the check uses
        // the same sum as the picture.
        enter(rightDigits());
        EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
    }
}

TEST_F(ParentVerifyTest, CancelDuringAResultBlinkLeavesNoMarkOverTheConsentDialog)
{
    server.setGetBody(kSettingPath, "2");
    struct Case {
        const char* what;
        bool right;
    };
    for (const Case& c : std::vector<Case>{{"wrong sum", false}, {"right sum", true}}) {
        SCOPED_TRACE(c.what);
        bootToConsent(true);
        agreeAndWait();
        enter(c.right ? rightDigits() : wrongDigits());
        // Cancels while the tick or cross is still blinking; the loop then watches that the blink
        // neither redraws its mark nor closes the consent dialog.
        harness().tap(50, 10);
        for (int frame = 0; frame < 40; ++frame) {
            harness().frames(2);
            ASSERT_FALSE(shown("padCross")) << frame;
            ASSERT_FALSE(shown("padTick")) << frame;
            ASSERT_EQ(shownDialogs(), "firstYszcPanel") << frame;
        }
        // A right sum stores consent at the sixth key, so cancelling afterwards does not take it
        // back.
        EXPECT_EQ(store().getBoolForKey("isUserAgreeYszc", false), c.right);
    }
}

TEST_F(ParentVerifyTest, ClearAndCancel)
{
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    agreeAndWait();
    enter({1, 2, 3});
    harness().tap(90, 42);
    EXPECT_EQ(boxes(), "______");
    EXPECT_EQ(shownDialogs(), "parentVerifyPanel");

    enter({4, 5});
    harness().tap(50, 10);
    EXPECT_EQ(shownDialogs(), "firstYszcPanel");
    EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", false));
    EXPECT_TRUE(host.told.empty());

    // Agreeing again fetches again and opens an empty pad.
    agreeAndWait();
    // One request for each time the user agrees: the first answer is not reused.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(shownDialogs(), "parentVerifyPanel");
    EXPECT_EQ(boxes(), "______");
}

TEST_F(ParentVerifyTest, PadIsSilentWithTheSoundSwitchOff)
{
    server.setGetBody(kSettingPath, "2");
    bootToConsent(true);
    // Switched off only after the boot, with the sounds recorded until then cleared below before
    // counting starts.
    GameUtil::isSoundOpen = false;
    agreeAndWait();
    testsupport::recordingAudio().clearCalls();
    enter(wrongDigits());
    harness().step(1.6);
    enter({1});
    harness().tap(90, 42);
    enter(rightDigits());
    harness().step(1.6);
    EXPECT_TRUE(store().getBoolForKey("isUserAgreeYszc", false));
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);

    // The passed pad has closed its dialogs, so a new menu is needed to reach the pad again and
    // try its cancel key in silence.
    harness().runScene(MenuSence::createScene());
    harness().tap(9, 52);
    agreeAndWait();
    testsupport::recordingAudio().clearCalls();
    harness().tap(50, 10);
    EXPECT_EQ(shownDialogs(), "firstYszcPanel");
    EXPECT_EQ(testsupport::recordingAudio().count("playEffect"), 0u);
}

// The pad's heading, its prompt and its number keys are drawn inside the
// panel's drawn area, clear of its edge, at the design size and at an
// odd-ratio window; the panel is the dialogs' own picture, which the loading
// screen preloads.
TEST_F(ParentVerifyTest, PadTextAndKeysStayInsideThePanel)
{
    constexpr int kMargin = 4;
    for (const platform::Size window : {platform::Size(480.f, 800.f), platform::Size(600.f, 1000.f)}) {
        SCOPED_TRACE(window.width);
        server.setGetBody(kSettingPath, "2");
        bootToConsent(true, window);
        agreeAndWait();
        ASSERT_EQ(shownDialogs(), "parentVerifyPanel");
        platform::Node* panel = nullptr;
        std::vector<platform::Node*> inside;
        for (platform::Sprite* sprite : harness().findNodes<platform::Sprite>()) {
            // A sprite may have no texture; it then gets an empty key, which matches neither
            // picture.
            const std::string key = sprite->getTexture() ? sprite->getTexture()->getCacheKey() : "";
            if (sprite->getName() == "parentVerifyPanel") {
                panel = sprite;
                EXPECT_EQ(key, "yszc_bg.png");
            }
            if (sprite->isVisible() && key.find("validate_num") != std::string::npos)
                inside.push_back(sprite);
        }
        for (platform::Label* label : harness().findNodes<platform::Label>()) {
            const std::string text = label->getString();
            // A search from the end that is limited to position 0 matches only at the start of the
            // text.
            if (label->isVisible() && (text.rfind("家长验证", 0) == 0 || text.rfind("请输入", 0) == 0))
                inside.push_back(label);
        }
        ASSERT_NE(panel, nullptr);
        // Ten number keys plus the heading and the prompt; a missing one would otherwise go
        // unmeasured.
        ASSERT_EQ(inside.size(), 12u);
        for (platform::Node* node : inside)
            node->setVisible(false);
        // Taken with all twelve nodes hidden, so their own pixels cannot count as panel area in
        // the comparison that follows.
        const testsupport::ScreenPixels bare = testsupport::shootScreen(harness());
        panel->setVisible(false);
        const std::vector<bool> panelArea = testsupport::changedPixels(bare, testsupport::shootScreen(harness()));
        panel->setVisible(true);
        const int w = bare.image.width, h = bare.image.height;
        for (platform::Node* node : inside) {
            // Shown one at a time against the bare panel, so the changed pixels belong to this
            // node.
            node->setVisible(true);
            const std::vector<bool> drawn = testsupport::changedPixels(bare, testsupport::shootScreen(harness()));
            node->setVisible(false);
            // Only around the node: the menu behind the dimmer keeps moving.
            const platform::Rect box = testsupport::windowRect(node);
            int pixels = 0, outside = 0;
            // Searches the node's rectangle widened by 6 pixels and cut to the image, which keeps
            // the index into drawn in range.
            for (int y = std::max(0, int(box.getMinY()) - 6); y < std::min(h, int(box.getMaxY()) + 6); ++y)
                for (int x = std::max(0, int(box.getMinX()) - 6); x < std::min(w, int(box.getMaxX()) + 6); ++x)
                    if (drawn[std::size_t(y) * std::size_t(w) + std::size_t(x)]) {
                        ++pixels;
                        // A drawn pixel counts as outside when the panel area does not surround it
                        // by the margin of 4 pixels.
                        outside += testsupport::setAround(panelArea, w, h, x, y, kMargin) ? 0 : 1;
                    }
            // A node that drew nothing would pass the edge check without having been tested.
            EXPECT_GT(pixels, 0);
            EXPECT_EQ(outside, 0) << "a node at (" << node->getPositionX() << ", " << node->getPositionY()
                                  << ") reaches the panel's edge";
        }
    }
}

}  // namespace
}  // namespace shelltest
