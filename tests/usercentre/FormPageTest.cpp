// The form pages' own rules: OK only after the user's typing, the 500
// code-point limit, prefilled correction boxes, the state after sending.

#include <string>

#include "platform/scene/Label.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/AccountUpdateSence.h"
#include "usercentre/AccountUpdateTsjbSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/JubaoSence.h"

namespace usercentretest {
namespace {

using FormPageTest = UserCentreFixture;

// The button follows the user's edits and not merely the content: a prefilled box starts with OK
// disabled although it holds text.
TEST_F(FormPageTest, OkIsEnabledByTypingOnlyAndDisabledWhenTheBoxIsEmptied)
{
    // Both texts are stored up front to show that only the correction pages load them, while the
    // plain feedback and complaint pages still open empty.
    store().setStringForKey("user_comment", "已经发过的反馈");
    store().setStringForKey("user_jubao_content", "已经发过的举报");
    struct Case {
        const char* name;
        // All four pages are handled through their common type FormPageSence, so the loop needs
        // only the function that creates each scene.
        platform::Scene* (*scene)();
        const char* prefilled;
    };
    const Case cases[] = {
        {"feedback", &CommentSence::createScene, ""},
        {"complaint", &JubaoSence::createScene, ""},
        {"feedback correction", &AccountUpdateSence::createScene, "已经发过的反馈"},
        {"complaint correction", &AccountUpdateTsjbSence::createScene, "已经发过的举报"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness().runScene(c.scene());
        auto* form = page<FormPageSence>();
        EXPECT_EQ(form->contentBox()->getText(), c.prefilled);
        EXPECT_FALSE(form->okButton()->isEnabled());
        // A single space is enough to enable OK, as the content is not trimmed first.
        typeInto(form->contentBox(), " ");
        EXPECT_TRUE(form->okButton()->isEnabled());
        // deleteBackward returns false once nothing is left, which ends the loop. On the
        // correction pages this also removes the prefilled text.
        while (form->contentBox()->deleteBackward()) {
        }
        EXPECT_FALSE(form->okButton()->isEnabled());
        // A tap on the disabled OK sends nothing.
        tapNode(form->okButton());
        EXPECT_EQ(form->dialog().look(), FormDialog::Look::Hidden);
    }
    // Checked once after the loop, so it covers the taps on all four pages.
    harness().frames(2);
    EXPECT_TRUE(server().requests().empty());
}

// Types 260 × 2 = 520 code points and expects the first 250 × 2 = 500 to remain: a long insertion
// is cut at the limit, not refused as a whole. The limit can't be in bytes, since these characters
// take three each in UTF-8.
TEST_F(FormPageTest, TheContentBoxTakesAtMost500CodePoints)
{
    harness().runScene(CommentSence::createScene());
    auto* form = page<FormPageSence>();
    std::string typed;
    for (int i = 0; i < 260; ++i) {
        typed += "汉字";
    }
    typeInto(form->contentBox(), typed);
    // With the box full, one more character must change nothing.
    harness().typeText("多");
    std::string expected;
    for (int i = 0; i < 250; ++i) {
        expected += "汉字";
    }
    EXPECT_EQ(form->contentBox()->getText(), expected);
    tapNode(form->okButton());
    settle();
    // The text kept after sending is the same 500 code points, with no further shortening on the
    // way to the store.
    EXPECT_EQ(store().getStringForKey("user_comment", ""), expected);
}

TEST_F(FormPageTest, AfterSendingTheBoxesAndButtonsRestAndOnlyTheDialogButtonLeaves)
{
    harness().runScene(JubaoSence::createScene());
    auto* form = page<FormPageSence>();
    // The complaint page hides the contact box, yet sending must disable it along with the content
    // box.
    EXPECT_FALSE(form->contactBox()->isVisible());
    typeInto(form->contentBox(), "内容");
    tapNode(form->okButton());
    settle();
    ASSERT_EQ(form->dialog().look(), FormDialog::Look::Sent);
    EXPECT_FALSE(form->contentBox()->isEnabled());
    EXPECT_FALSE(form->contactBox()->isEnabled());
    // A disabled box has to refuse the keyboard too, or the text could still be edited after it
    // was sent.
    EXPECT_FALSE(form->contentBox()->openKeyboard());
    // Cancel under the dialog does nothing.
    harness().tap(70, 25);
    harness().frames(1);
    EXPECT_EQ(harness().lastTransition().kind, "none");
    // The one request comes from OK, so the tap under the dialog has sent nothing more.
    EXPECT_EQ(server().requests().size(), 1u);
}

TEST_F(FormPageTest, TheFeedbackPageShowsTheUserId)
{
    harness().runScene(CommentSence::createScene());
    bool found = false;
    // Looks through every label in the scene, so the test doesn't depend on where the page places
    // the id, only on its exact text.
    for (platform::Label* label : harness().findNodes<platform::Label>()) {
        found = found || label->getString() == std::string("ID:") + kUserId;
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace usercentretest
