// Consent withdrawal: the order of its steps, the host bridge's failures,
// the end of the app 0.2 s after exit and what the next start finds.

#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Settings.h"
#include "shell/MenuSence.h"
#include "tests/support/LabelContrast.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/CheHuiYszcSence.h"

namespace usercentretest {
namespace {

using WithdrawalTest = UserCentreFixture;
using Mode = platform::RecordingHostBridge::Mode;

// The consent states the host activity received.
std::vector<bool> consentsTold()
{
    std::vector<bool> told;
    for (const platform::HostCall& call : testsupport::hostCalls()) {
        // Only calls that went through count, so a host bridge that fails on the way to the
        // activity leaves the list empty.
        if (call.kind == "callVoidMethod" && call.succeeded) {
            told.push_back(call.arg);
        }
    }
    return told;
}

// Runs the same withdrawal with a working host and with three ways of not reaching it. Only the
// list of consents told differs between the cases: the keys, the post, the dialog and the end of
// the app must not depend on the host.
TEST_F(WithdrawalTest, ConfirmPostsClearsTellsTheHostThenExitEndsTheAppAfterTheAnswer)
{
    struct Case {
        const char* name;
        Mode mode;
        std::vector<bool> told;
    };
    const Case cases[] = {
        {"host answers", Mode::Normal, {false}},
        {"class missing", Mode::ClassMissing, {}},
        {"method missing", Mode::MethodMissing, {}},
        {"no activity", Mode::NoActivity, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        store().setBoolForKey("isUserAgreeYszc", true);
        store().setBoolForKey("isBaseMode", true);
        store().setStringForKey("user_comment", "保留的反馈");
        testsupport::recordingHostBridge().setMode(c.mode);
        harness().runScene(CheHuiYszcSence::createScene());
        auto* withdrawal = page<CheHuiYszcSence>();

        harness().tap(25, 13);
        // At confirm: the keys are cleared and the host told before any answer.
        EXPECT_FALSE(store().getBoolForKey("isBaseMode", true));
        // The default is true, so this passes only if false was really stored; a key that was
        // merely removed would read as true.
        EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", true));
        // Checked right after the tap, with no settle() in between, so the host must be told
        // during the confirm itself.
        EXPECT_EQ(consentsTold(), c.told);
        EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sending);
        settle();
        ASSERT_EQ(server().requests().size(), 1u);
        EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sent);
        // Withdrawal posts to the same path as the information deletion but, unlike that page,
        // must leave the stored texts alone.
        EXPECT_EQ(store().getStringForKey("user_comment", ""), "保留的反馈");

        // The back key, cancel and confirm are ignored while the dialog shows.
        harness().back();
        harness().tap(75, 13);
        harness().tap(25, 13);
        // "none" shows that neither the back key nor cancel has started leaving the page; the
        // request count below shows that confirm has not sent twice.
        EXPECT_EQ(harness().lastTransition().kind, "none");
        EXPECT_EQ(server().requests().size(), 1u);

        harness().tap(50, 40);
        // The two steps stand on either side of the 0.2 s wait: 0.15 is too early, and 0.15 + 0.1
        // = 0.25 is past it.
        harness().step(0.15);
        EXPECT_FALSE(platform::Director::getInstance()->hasEnded());
        harness().step(0.1);
        EXPECT_TRUE(platform::Director::getInstance()->hasEnded());
    }
}

// A host that notes, when it is told the consent state, what was already done.
class OrderNotingHost : public platform::RecordingHostBridge {
public:
    // Runs inside the confirm, so the flags hold the state at the very moment the host is told.
    // Each default is chosen so that a missing key counts against the expected order: an absent
    // "isBaseMode" reads as not cleared, an absent "isUserAgreeYszc" as not stored.
    void callVoidMethod(const platform::HostObject& object, const platform::HostMethodInfo& info, bool arg) override
    {
        platform::KeyValueStore* store = platform::KeyValueStore::getInstance();
        postQueued = platform::HttpClient::getInstance()->getPendingCount() == 1;
        baseModeCleared = !store->getBoolForKey("isBaseMode", true);
        consentStillStored = store->getBoolForKey("isUserAgreeYszc", false);
        // The base class still records the call, which consentStates() relies on.
        platform::RecordingHostBridge::callVoidMethod(object, info, arg);
    }
    // The flags start as false, so a host that is never told fails the test.
    bool postQueued = false;
    bool baseModeCleared = false;
    bool consentStillStored = false;
};

TEST_F(WithdrawalTest, TheHostIsToldAfterThePostAndBaseModeAndBeforeTheConsentKey)
{
    OrderNotingHost host;
    // The bridge now points at a local object. It must be set back before the test returns, so put
    // no ASSERT between here and the reset: a failing one would leave the pointer to a destroyed
    // host.
    platform::HostBridge::setInstance(&host);
    store().setBoolForKey("isUserAgreeYszc", true);
    store().setBoolForKey("isBaseMode", true);
    harness().runScene(CheHuiYszcSence::createScene());
    harness().tap(25, 13);
    settle();
    platform::HostBridge::setInstance(&testsupport::recordingHostBridge());
    EXPECT_EQ(host.consentStates(), (std::vector<bool>{false}));
    EXPECT_TRUE(host.postQueued);
    EXPECT_TRUE(host.baseModeCleared);
    EXPECT_TRUE(host.consentStillStored);
    EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", true));
}

// The texts the failed look shows, in drawing order.
std::vector<std::string> failedLookTexts(testsupport::Harness& harness)
{
    std::vector<std::string> texts;
    platform::Node* failed = harness.findByName("dialogFailed");
    // A failed look that is absent or hidden gives an empty list, so callers must check the size
    // before they index it.
    if (!failed || !failed->isVisible()) {
        return texts;
    }
    for (platform::Label* label : harness.findNodes<platform::Label>(failed)) {
        texts.push_back(label->getString());
    }
    return texts;
}

// Both ways on start from the same refused request. Sending again leads through Sending and Sent
// to the exit button, leaving goes straight to the exit, and both end the app after the same wait.
TEST_F(WithdrawalTest, AFailedRequestSaysConsentIsWithdrawnHereAndOffersSendingAgainOrLeaving)
{
    struct Case {
        const char* name;
        bool sendAgain;
    };
    for (const Case c : {Case{"send again", true}, Case{"leave", false}}) {
        SCOPED_TRACE(c.name);
        fresh();
        platform::ConfigTable* texts = platform::ConfigTable::getInstance();
        ASSERT_TRUE(texts->loadConfigFile("strings.plist"));
        server().setFailing(true);
        store().setBoolForKey("isUserAgreeYszc", true);
        harness().runScene(CheHuiYszcSence::createScene());
        auto* withdrawal = page<CheHuiYszcSence>();
        harness().tap(25, 13);
        settle();
        ASSERT_EQ(withdrawal->dialog().look(), FormDialog::Look::Failed);
        // Withdrawal on the device does not wait for the server: consent is gone even though the
        // request was refused.
        EXPECT_FALSE(store().getBoolForKey("isUserAgreeYszc", true));
        // Both facts, then the two ways on; nothing offers the page back.
        const std::vector<std::string> shown = failedLookTexts(harness());
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], texts->getValue("chtyyszc_failed_content", platform::Value()).asString());
        EXPECT_NE(shown[0].find("本机已撤回同意"), std::string::npos);
        // After a 500 or a stalled answer the server may well hold the request: only that it may not.
        EXPECT_NE(shown[0].find("可能没有送到服务器"), std::string::npos);
        // The text must not claim that the server knows nothing, as a refused request may still
        // have arrived.
        EXPECT_EQ(shown[0].find("服务器还不知道"), std::string::npos);
        EXPECT_EQ(shown[1], "重新发送");
        EXPECT_EQ(shown[2], "退出应用");
        // The cancel button's label still exists in the page, so the test checks that its parent
        // is hidden. The count must be 1, or that check might never have run.
        std::size_t thinkAgain = 0;
        for (platform::Label* label : harness().findNodes<platform::Label>()) {
            if (label->getString() == texts->getValue("chtyyszc_btn_cancel", platform::Value()).asString()) {
                ++thinkAgain;
                EXPECT_FALSE(label->getParent()->isVisible());
            }
        }
        EXPECT_EQ(thinkAgain, 1u);
        // The page stays locked under the failed look too: back, cancel and confirm must neither
        // leave it nor send another request.
        harness().back();
        harness().tap(75, 13);
        harness().tap(25, 13);
        harness().step(0.5);
        EXPECT_EQ(harness().lastTransition().kind, "none");
        EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Failed);
        EXPECT_EQ(server().requests().size(), 1u);

        // Set for both ways on, though only sending again makes use of it.
        server().setFailing(false);
        if (c.sendAgain) {
            harness().tap(30, 41);
            EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sending);
            settle();
            EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sent);
            ASSERT_EQ(bodiesOn("/app/delAccount.php").size(), 2u);
            // The second request must repeat the first exactly.
            EXPECT_EQ(bodiesOn("/app/delAccount.php")[1], bodiesOn("/app/delAccount.php")[0]);
            // The host was told at confirm; sending again must not tell it a second time.
            EXPECT_EQ(consentsTold(), std::vector<bool>{false});
            // Sending again ends on the Sent look, whose own button still has to be tapped to
            // exit. In the other branch the tap is already the exit.
            harness().tap(50, 40);
        } else {
            harness().tap(70, 41);
        }
        harness().step(0.15);
        EXPECT_FALSE(platform::Director::getInstance()->hasEnded());
        harness().step(0.1);
        EXPECT_TRUE(platform::Director::getInstance()->hasEnded());
        EXPECT_EQ(server().requests().size(), c.sendAgain ? 2u : 1u);
    }
}

// The pixels of two shots that differ.
std::size_t differingPixels(const platform::Image& a, const platform::Image& b)
{
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    std::size_t differing = 0;
    // Walks four bytes per pixel and stops at the end of the shorter image, so shots of different
    // sizes fail the check above without reading past the end. With 8 bytes, i takes the values 0
    // and 4.
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        // Compares the three colour bytes and ignores the fourth, alpha.
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) {
            ++differing;
        }
    }
    return differing;
}

TEST_F(WithdrawalTest, SendingAgainWithNoServerShowsTheSendingLookThenTheFailureAgain)
{
    server().stop();
    harness().runScene(CheHuiYszcSence::createScene());
    auto* withdrawal = page<CheHuiYszcSence>();
    harness().tap(25, 13);
    settle();
    ASSERT_EQ(withdrawal->dialog().look(), FormDialog::Look::Failed);
    harness().frames(1);
    const platform::Image failed = testsupport::screenshotImage(harness(), "failed.png");
    ASSERT_FALSE(failed.empty());

    // The refusal comes at once; the screen still shows that a sending is under way.
    harness().tap(30, 41);
    // The refusal has already been delivered here, yet the look stays Sending until
    // kResendShownSeconds have passed. Without that hold a user would see no reaction to the tap.
    settle();
    EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sending);
    const platform::Image sending = testsupport::screenshotImage(harness(), "sending.png");
    // Asks for a clearly visible change on the screen, not just a few pixels.
    EXPECT_GT(differingPixels(failed, sending), 1000u);

    harness().step(FormDialog::kResendShownSeconds);
    EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Failed);
    harness().frames(1);
    // The second failure must look exactly like the first, with nothing left over from the sending
    // look.
    EXPECT_EQ(differingPixels(failed, testsupport::screenshotImage(harness(), "failed-again.png")), 0u);

    // A success after sending again shows at once.
    server().start();
    // The address is read again after the restart, so the next post goes to wherever the server
    // now listens.
    platform::Settings::getInstance()->setFormServerBaseUrl(server().baseUrl());
    harness().tap(30, 41);
    settle();
    EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sent);
}

TEST_F(WithdrawalTest, TheNextStartOnTheSameFolderFindsNoConsent)
{
    store().setBoolForKey("isUserAgreeYszc", true);
    harness().runScene(CheHuiYszcSence::createScene());
    harness().tap(25, 13);
    settle();
    harness().tap(50, 40);
    // Past the 0.2 s wait, so the app has ended before the new start is played.
    harness().step(0.3);
    ASSERT_TRUE(platform::Director::getInstance()->hasEnded());

    // A new start: fresh services over the same writable folder.
    testsupport::installTestServices(harness().writableDir(), testsupport::Harness::resourceDir());
    EXPECT_FALSE(testsupport::store().getBoolForKey("isUserAgreeYszc", true));
    // This test never stored "isBaseMode", so false against a default of true shows that the
    // withdrawal wrote the key and that it reached the folder.
    EXPECT_FALSE(testsupport::store().getBoolForKey("isBaseMode", true));
    // A static count outlives the new services, so it is set to 0 by hand, as a new process would
    // find it.
    MenuSence::baseModeConfirmShowdCount = 0;
    // The director still counts as ended from the exit above and has to be reset before it runs
    // another scene.
    platform::Director::getInstance()->reset();
    harness().runScene(MenuSence::createScene());
    platform::Node* age = harness().findByName("age14Panel");
    ASSERT_NE(age, nullptr);
    // With no consent stored, the menu must show this panel again.
    EXPECT_TRUE(age->isVisible());
}

}  // namespace
}  // namespace usercentretest
