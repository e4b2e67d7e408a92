// Where each page's buttons, back control and back key lead, with which
// transition, and which presses consult the sound switch.

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "platform/scene/ColorLayer.h"
#include "platform/scene/Label.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/Settings.h"
#include "shell/GameUtil.h"
#include "shell/MenuSence.h"
#include "shell/WebPageLink.h"
#include "tests/support/ScreenPixels.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/AccountUpdateSence.h"
#include "usercentre/AccountUpdateTsjbSence.h"
#include "usercentre/CheHuiYszcSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/DelAccountSence.h"
#include "usercentre/JubaoSence.h"
#include "usercentre/MyCollectInfoSence.h"
#include "usercentre/MySence.h"
#include "usercentre/XinXiGengZhengSence.h"

namespace usercentretest {
namespace {

using NavigationTest = UserCentreFixture;

TEST_F(NavigationTest, PersonalPageButtonsFromTheTopAndTheirSwappedTags)
{
    struct Case {
        float y;
        int tag;
        // Wraps a check for one particular page type, so that pages of different types can share
        // one table.
        std::function<bool()> reached;
        const char* transition;
    };
    // y is a percentage of the height, counted from the bottom. The buttons at 40 and 30 are left
    // out, as they open web pages and do not change the scene.
    const std::vector<Case> cases = {
        {80, 1, [this] { return arrived<CommentSence>(); }, "fade"},
        {70, 2, [this] { return arrived<DelAccountSence>(); }, "fade"},
        {60, 3, [this] { return arrived<XinXiGengZhengSence>(); }, "fade"},
        {50, 4, [this] { return arrived<MyCollectInfoSence>(); }, "fade"},
        {20, 6, [this] { return arrived<CheHuiYszcSence>(); }, "fade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        harness().runScene(MySence::createScene());
        // Ties the tag to the place: the button with tag 6 must sit at 800 x 20 / 100 = 160, the
        // same spot the tap below hits.
        EXPECT_EQ(harness().findByTag(c.tag)->getPosition().y, 800.f * c.y / 100.f);
        harness().tap(50, c.y);
        EXPECT_TRUE(lastTransitionIs(c.transition));
        EXPECT_TRUE(c.reached());
    }
}

TEST_F(NavigationTest, TheTwoWebPagesOpenOnThePolicyHostAndThePageStays)
{
    // The base address ends in a slash and the expected addresses have a single one there, so the
    // page paths are joined on without a slash of their own.
    platform::Settings::getInstance()->setPolicyHostBaseUrl("https://policy.example.com/");
    platform::Settings::getInstance()->setSharedSdkListFile("sdk_list.html");
    harness().runScene(MySence::createScene());
    harness().tap(50, 40);
    harness().tap(50, 30);
    EXPECT_EQ(testsupport::urlLog(),
              (std::vector<std::string>{"https://policy.example.com/html/sdk_collect/sdk_list.html",
                                        "https://policy.example.com/html/grxx_tsjb/grxx_tsjb.html"}));
    // More than a second passes, so that a change of page started by either tap would have shown.
    // The tap at 80 afterwards proves the page still answers.
    harness().step(1.1);
    EXPECT_NE(page<MySence>(), nullptr);
    harness().tap(50, 80);
    EXPECT_TRUE(lastTransitionIs("fade"));
}

// The text of the notice about `url`; frames run (wall time too, for a real
// opener) until it shows, or empty after `wallSeconds`.
std::string noticeAbout(testsupport::Harness& harness, const std::string& url, double wallSeconds)
{
    // Measured in wall time, because a real opener runs as a separate process whose progress does
    // not depend on the frames drawn here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    for (;;) {
        platform::Node* notice = harness.findByName(WebPageLink::kNoticeName);
        if (notice && notice->isVisible()) {
            for (platform::Label* label : harness.findNodes<platform::Label>(notice)) {
                // Looking for the address, and not just for a notice, keeps one that is still up
                // from an earlier tap from being taken for the new one.
                if (label->getString().find(url) != std::string::npos) {
                    return label->getString();
                }
            }
        }
        // The deadline is checked after the search, so the notice is looked for at least once even
        // with a wait of zero.
        if (std::chrono::steady_clock::now() > deadline) {
            return "";
        }
        // The sleep gives the opener's process time to finish, and the frame after it gives the
        // page a chance to react. Both are needed, or the loop would run to its deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        harness.frames(1);
    }
}

TEST_F(NavigationTest, AWebPageTheSystemCannotShowLeavesANoticeWithItsAddressAndNoChild)
{
    platform::ConfigTable* texts = platform::ConfigTable::getInstance();
    ASSERT_TRUE(texts->loadConfigFile("strings.plist"));
    const std::string words = texts->getValue("url_open_failed", platform::Value()).asString();
    // With an empty text the expected notice would be a line break and the address alone, and a
    // missing entry in the strings file would go unnoticed.
    ASSERT_FALSE(words.empty());
    // An opener program that exits 1, as xdg-open does with no browser to hand the page to.
    platform::DesktopUrlOpener failing("false");
    // The opener is held by pointer and "failing" lives only as long as this test, so another
    // opener has to be installed before the test ends, as happens further down.
    platform::UrlOpener::setInstance(&failing);
    harness().runScene(MySence::createScene());
    for (const auto& [y, url] : {std::pair{40.f, MySence::sharedSdkListUrl()}, {30.f, MySence::complaintPageUrl()}}) {
        SCOPED_TRACE(url);
        harness().tap(50, y);
        EXPECT_EQ(noticeAbout(harness(), url, 10.0), words + "\n" + url);
        // Cleared first so that an old ECHILD cannot satisfy the check two lines below.
        errno = 0;
        // -1 with ECHILD means that this process has no children left. A child still running would
        // give 0, and one that had ended but was not yet collected would give its process id.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
    // Two pages have failed by now, so a second notice put on top of the first would make this 2.
    EXPECT_EQ(harness().findNodes<platform::ColorLayer>(page<MySence>()).size(), 1u) << "one notice at a time";
    // A little past the notice's lifetime, counted in game time, so the notice has to remove
    // itself while the page stays.
    harness().step(WebPageLink::kNoticeSeconds + 0.1f);
    EXPECT_EQ(harness().findByName(WebPageLink::kNoticeName), nullptr);
    EXPECT_NE(page<MySence>(), nullptr);

    // A page the system shows leaves no notice.
    platform::UrlOpener::setInstance(&testsupport::recordingUrlOpener());
    harness().tap(50, 40);
    // An empty result is the success here, so the call waits its full 0.2 seconds to give a late
    // notice the chance to appear.
    EXPECT_EQ(noticeAbout(harness(), MySence::sharedSdkListUrl(), 0.2), "");
}

// The rows (from the top) of the first run of rows in `rect` holding a pixel
// brighter than `luminance`: the ink height of a light text's first line.
int firstLineInkHeight(const testsupport::ScreenPixels& shot, const platform::Rect& rect, double luminance)
{
    int height = 0;
    // y grows upwards, so the scan starts at the highest row and counts down. getMaxY is the upper
    // edge itself, hence the -1 for the first row inside.
    for (int y = int(rect.getMaxY()) - 1; y >= int(rect.getMinY()); --y) {
        bool ink = false;
        for (int x = int(rect.getMinX()); x < int(rect.getMaxX()) && !ink; ++x) {
            // One bright pixel is enough to count the row, and the loop condition then skips the
            // rest of it.
            ink = shot.luminanceAt(x, y) > luminance;
        }
        if (ink) {
            ++height;
        } else if (height > 0) {
            // Blank rows above the text are passed over, and the first blank row after ink ends
            // the line. Two blank rows, 15 with ink and then a blank one give 15; a rectangle
            // without ink gives 0.
            break;
        }
    }
    return height;
}

TEST_F(NavigationTest, TheLinkNoticeIsOpaqueAndWrittenAsLargeAsThePagesBodyText)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        SCOPED_TRACE(window.width);
        fresh(window);
        ASSERT_TRUE(platform::ConfigTable::getInstance()->loadConfigFile("strings.plist"));
        // Makes the opener report failure at once, so the notice comes up without a separate
        // process and two frames are enough to draw it.
        testsupport::recordingUrlOpener().setResult(false);
        harness().runScene(MySence::createScene());
        harness().tap(50, 30);
        harness().frames(2);
        platform::Node* notice = harness().findByName(WebPageLink::kNoticeName);
        ASSERT_NE(notice, nullptr);
        const testsupport::ScreenPixels shot = testsupport::shootScreen(harness());
        const platform::Rect band = testsupport::windowRect(notice);
        ASSERT_GT(band.size.height, 0.f);

        // Its rim, outside the text, is the band's own colour: nothing of the page shows through.
        const platform::Color3B colour = notice->getColor();
        // Counts pixels along two rows, the third from the top and the third from the bottom of
        // the band, leaving out two columns at each side. They lie clear of the band's edges,
        // where pixels might be shared with the page.
        std::size_t seeThrough = 0;
        for (int x = int(band.getMinX()) + 2; x < int(band.getMaxX()) - 2; ++x) {
            for (const int y : {int(band.getMaxY()) - 3, int(band.getMinY()) + 2}) {
                const platform::Color4B pixel = shot.at(x, y);
                // The combined comparison adds 0 or 1, so a pixel counts once even if all three
                // channels differ.
                seeThrough += pixel.r != colour.r || pixel.g != colour.g || pixel.b != colour.b;
            }
        }
        EXPECT_EQ(seeThrough, 0u);

        // The pages' body text is 19 px of the 480 x 800 design; a Chinese line's ink fills most of its size.
        const float bodyTextPixels = 19.f * window.height / 800.f;
        EXPECT_GE(firstLineInkHeight(shot, band, 0.6), int(bodyTextPixels * 0.75f));
    }
}

TEST_F(NavigationTest, BackKeyAndBackControlLeadWhereEachPageSays)
{
    struct Case {
        const char* name;
        platform::Scene* (*scene)();
        std::function<bool()> reached;
        const char* transition;
        // Where this is false the two coordinates are left at 0 and never used, because the tap on
        // the back control is skipped.
        bool hasBackControl;
        float backX = 0;
        float backY = 0;
    };
    // The three pages with a back control leave with "flipX", and the others fade. The correction
    // pages return to the chooser, not to the personal page, and the complaint page goes to the
    // menu.
    const std::vector<Case> cases = {
        {"personal page", &MySence::createScene, [this] { return arrived<MenuSence>(); }, "flipX", true, 10, 7},
        {"feedback", &CommentSence::createScene, [this] { return arrived<MySence>(); }, "fade", false},
        {"complaint", &JubaoSence::createScene, [this] { return arrived<MenuSence>(); }, "fade", false},
        {"feedback correction", &AccountUpdateSence::createScene, [this] { return arrived<XinXiGengZhengSence>(); },
         "fade", false},
        {"complaint correction", &AccountUpdateTsjbSence::createScene,
         [this] { return arrived<XinXiGengZhengSence>(); }, "fade", false},
        {"correction chooser", &XinXiGengZhengSence::createScene, [this] { return arrived<MySence>(); }, "flipX", true,
         10, 7},
        {"deletion", &DelAccountSence::createScene, [this] { return arrived<MySence>(); }, "fade", false},
        {"withdrawal", &CheHuiYszcSence::createScene, [this] { return arrived<MySence>(); }, "fade", false},
        {"collected list", &MyCollectInfoSence::createScene, [this] { return arrived<MySence>(); }, "flipX", true, 10,
         6},
    };
    store().setBoolForKey("isUserAgreeYszc", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness().runScene(c.scene());
        harness().back();
        EXPECT_TRUE(lastTransitionIs(c.transition));
        EXPECT_TRUE(c.reached());
        if (c.hasBackControl) {
            // Built again because the back key has already left the page; the back control must
            // lead to the same place with the same transition.
            harness().runScene(c.scene());
            // The back control acts as the finger touches it.
            harness().touchDownPercent(0, c.backX, c.backY);
            harness().frames(1);
            // Checked while the finger is still down, so a control that waited for the release
            // would fail here.
            EXPECT_TRUE(lastTransitionIs(c.transition));
            harness().touchUpPercent(0, c.backX, c.backY);
            EXPECT_TRUE(c.reached());
        }
    }
}

TEST_F(NavigationTest, WhichPressesConsultTheSoundSwitch)
{
    // Clicks heard with the sound switch off, for one press each.
    struct Case {
        const char* name;
        platform::Scene* (*scene)();
        std::function<void()> press;
        // 0 for a press that obeys the sound switch, 1 for one that clicks whatever the switch
        // says.
        std::size_t clicksWhenOff;
    };
    // The difference lies in the press, not just in the page: on the personal page a button obeys
    // the switch while the back control and the back key do not. On the deletion and withdrawal
    // pages the back key obeys it too. With the switch on, every press must click exactly once.
    const std::vector<Case> cases = {
        {"personal page button", &MySence::createScene, [this] { harness().tap(50, 40); }, 0},
        {"personal page back control", &MySence::createScene, [this] { harness().tap(10, 7); }, 1},
        {"personal page back key", &MySence::createScene, [this] { harness().back(); }, 1},
        {"chooser button", &XinXiGengZhengSence::createScene, [this] { harness().tap(50, 55); }, 0},
        {"chooser back key", &XinXiGengZhengSence::createScene, [this] { harness().back(); }, 1},
        {"feedback cancel", &CommentSence::createScene, [this] { harness().tap(70, 37); }, 1},
        {"feedback back key", &CommentSence::createScene, [this] { harness().back(); }, 1},
        {"complaint cancel", &JubaoSence::createScene, [this] { harness().tap(70, 25); }, 1},
        {"correction cancel", &AccountUpdateSence::createScene, [this] { harness().tap(70, 10); }, 1},
        {"deletion OK", &DelAccountSence::createScene, [this] { harness().tap(30, 13); }, 0},
        {"deletion back button", &DelAccountSence::createScene, [this] { harness().tap(70, 13); }, 0},
        {"deletion back key", &DelAccountSence::createScene, [this] { harness().back(); }, 0},
        {"withdrawal cancel", &CheHuiYszcSence::createScene, [this] { harness().tap(75, 13); }, 0},
        {"withdrawal back key", &CheHuiYszcSence::createScene, [this] { harness().back(); }, 0},
        {"collected list back control", &MyCollectInfoSence::createScene, [this] { harness().tap(10, 6); }, 1},
        {"collected list back key", &MyCollectInfoSence::createScene, [this] { harness().back(); }, 1},
    };
    for (const Case& c : cases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
            fresh();
            store().setBoolForKey("isUserAgreeYszc", true);
            harness().runScene(c.scene());
            // The switch is a static value shared by all pages, so each round sets it explicitly
            // before the press.
            GameUtil::isSoundOpen = on;
            // Emptied just before the press, so that calls recorded while the page was being built
            // are not counted as clicks.
            testsupport::recordingAudio().clearCalls();
            c.press();
            EXPECT_EQ(clicks(), on ? 1u : c.clicksWhenOff);
            // Some presses start a change of page or, like the deletion's OK, a post. They are
            // given time to finish before the next round begins with fresh.
            settle();
        }
    }
}

}  // namespace
}  // namespace usercentretest
