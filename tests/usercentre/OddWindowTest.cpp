// The pages at an odd-ratio window (600 x 900): window-percent taps still
// reach every control, and the failure dialog shows over the page.

#include <string>

#include "platform/services/ConfigTable.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/CheHuiYszcSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/MySence.h"
#include "usercentre/XinXiGengZhengSence.h"

namespace usercentretest {
namespace {

using OddWindowTest = UserCentreFixture;

TEST_F(OddWindowTest, PercentTapsReachTheControlsAndTheFailureIsShown)
{
    // Replaces the 480 x 800 harness that SetUp() made. The ratio goes from 3:5 to 2:3, and a tap
    // at (50, 60) now lands on the point (300, 540).
    fresh(platform::Size(600.f, 900.f));
    server().setFailing(true);
    ASSERT_TRUE(platform::ConfigTable::getInstance()->loadConfigFile("strings.plist"));
    harness().runScene(MySence::createScene());
    harness().tap(50, 60);
    ASSERT_TRUE(arrived<XinXiGengZhengSence>());
    harness().tap(10, 7);
    ASSERT_TRUE(arrived<MySence>());
    harness().tap(50, 80);
    ASSERT_TRUE(arrived<CommentSence>());
    auto* form = page<FormPageSence>();
    // Tapped by percent and not through typeInto(), which works out the box's centre and would hit
    // it wherever the layout had put it. The focus check shows that the fixed position still
    // reaches the box.
    harness().tap(50, 55);
    ASSERT_EQ(platform::ui::EditBox::getFocused(), form->contentBox());
    harness().typeText("窗口比例不同也能发送");
    harness().tap(30, 37);
    settle();
    ASSERT_EQ(form->dialog().look(), FormDialog::Look::Failed);
    harness().frames(1);
    EXPECT_TRUE(harness().screenshot(::testing::TempDir() + "usercentre-failed-600x900.png"));
    harness().tap(50, 40);
    EXPECT_EQ(form->dialog().look(), FormDialog::Look::Hidden);
    EXPECT_TRUE(form->okButton()->isEnabled());
}

TEST_F(OddWindowTest, TheFailedWithdrawalsButtonsAreReachedByPercentTaps)
{
    fresh(platform::Size(600.f, 900.f));
    server().setFailing(true);
    harness().runScene(CheHuiYszcSence::createScene());
    auto* withdrawal = page<CheHuiYszcSence>();
    harness().tap(25, 13);
    settle();
    ASSERT_EQ(withdrawal->dialog().look(), FormDialog::Look::Failed);
    server().setFailing(false);
    // Presses the failure dialog's button for sending again. The server now answers normally, so
    // the same page ends as sent, with two requests received: the refused one and the repeat.
    harness().tap(30, 41);
    settle();
    EXPECT_EQ(withdrawal->dialog().look(), FormDialog::Look::Sent);
    EXPECT_EQ(server().requests().size(), 2u);
}

}  // namespace
}  // namespace usercentretest
