/*
 * Rebuilds the app around a test and turns actions on nodes into taps and typing on the harness.
 * fresh() runs from SetUp() and again in tests that loop over cases, so each case starts from a
 * new harness with the user id stored. typeInto() focuses its box through tapNode(), then types.
 * Once a post is sent, settle() or settleUntilPending() must run before its outcome is checked, as
 * they wait for the answers and then draw a frame.
 */
#include "tests/usercentre/UserCentreFixture.h"

#include "app/AppOpeners.h"
#include "platform/director/Director.h"
#include "platform/services/HttpClient.h"
#include "shell/GameUtil.h"
#include "usercentre/FormEncoding.h"

namespace usercentretest {

void UserCentreFixture::fresh(const platform::Size& window)
{
    // The old harness is destroyed before the new one is built; the assignment alone would
    // construct the second while the first still lives.
    AppFixture::harness.reset();
    GameUtil::isSoundOpen = true;
    AppFixture::harness = std::make_unique<testsupport::Harness>(window);
    // The main menu opens the personal and complaint pages through the app's openers, as after a launch.
    installAppOpeners();
    testsupport::formServer();
    store().setStringForKey("user_id", kUserId);
}

void UserCentreFixture::TearDown()
{
    AppFixture::harness.reset();
    GameUtil::isSoundOpen = true;
}

void UserCentreFixture::typeInto(platform::ui::EditBox* box, const std::string& text)
{
    tapNode(box);
    ASSERT_EQ(platform::ui::EditBox::getFocused(), box);
    harness().typeText(text);
}

void UserCentreFixture::tapNode(platform::Node* node)
{
    ASSERT_NE(node, nullptr);
    const platform::Rect box = node->getBoundingBox();
    // The bounding box is in the parent's coordinates, so the parent, not the node, converts its
    // centre.
    const platform::Vec2 centre = node->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY()));
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    // tap() takes percentages of the window: in a window of 480 by 800 a centre at (144, 104)
    // becomes (30, 13).
    harness().tap(centre.x * 100.f / win.width, centre.y * 100.f / win.height);
}

void UserCentreFixture::settle()
{
    settleUntilPending(0);
}

void UserCentreFixture::settleUntilPending(std::size_t left)
{
    ASSERT_TRUE(testsupport::waitForHttpAnswersBut(left));
    harness().frames(1);
}

std::size_t UserCentreFixture::clicks() const
{
    return testsupport::recordingAudio().count("playEffect", "ef_btn.mp3");
}

std::vector<std::string> UserCentreFixture::bodiesOn(const std::string& path) const
{
    std::vector<std::string> bodies;
    for (const testsupport::ReceivedRequest& request : testsupport::formServer().requests()) {
        if (request.path == path) {
            EXPECT_EQ(request.method, "POST");
            bodies.push_back(request.body);
        }
    }
    return bodies;
}

bool UserCentreFixture::lastTransitionIs(const std::string& kind)
{
    const platform::TransitionRecord record = harness().lastTransition();
    return record.kind == kind && record.duration == 1.f;
}

std::string bodyOf(const std::string& comment, bool withContact, const std::string& contact)
{
    std::string body = "packge=com.orvek.qumfen&comment=" + formUrlEncode(comment) + "&userid=" + kUserId;
    if (withContact) {
        body += "&contact=" + formUrlEncode(contact);
    }
    return body;
}

}  // namespace usercentretest
