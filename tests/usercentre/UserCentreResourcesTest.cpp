// The pack holds every picture the user centre loads and a text for every
// key its pages read; the main menu opens the two pages of the user centre.

#include <filesystem>
#include <string>

#include "platform/base/Value.h"
#include "platform/services/ConfigTable.h"
#include "shell/MenuSence.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/JubaoSence.h"
#include "usercentre/MySence.h"

namespace usercentretest {
namespace {

using UserCentreResourcesTest = UserCentreFixture;

// A plain TEST without the fixture: the pictures are looked up on disk and the texts in a table of
// its own, so no page has to be opened. A picture or key that a page starts to use belongs in the
// lists here.
TEST(UserCentrePackTest, PackHoldsEveryPictureAndText)
{
    for (const char* name : {"my_bg.png",
                             "my_dialog_bg.png",
                             "comment_bg.png",
                             "comment_title.png",
                             "comment_editbox_bg.png",
                             "comment_editbox_contact_bg.png",
                             "comment_btn_commit.png",
                             "comment_btn_back.png",
                             "comment_dialog_bg.png",
                             "c_jubao_title.png",
                             "c_jubao_btn_commit.png",
                             "c_jubao_dialog_bg.png",
                             "comment_update_bg.png",
                             "comment_update_title.png",
                             "comment_update_btn_ok.png",
                             "comment_update_dialog_bg.png",
                             "del_account_bg.png",
                             "del_account_title.png",
                             "del_account_btn_ok.png",
                             "del_account_dialog_bg.png",
                             "mycollectinfo_bg.png",
                             "mycollectinfo_list_bg.png",
                             "mycollectinfo_list_bg_light.png",
                             "btn_fallback.png",
                             "btn_fallback4.png",
                             "my_btn_bg.png",
                             "comment_btn_cancel.png",
                             "resultbg.png"}) {
        // EXPECT rather than ASSERT, so one run names all the missing pictures instead of stopping
        // at the first.
        EXPECT_TRUE(std::filesystem::exists(testsupport::Harness::resourceDir() + "/" + name)) << name;
    }
    // There is no fixture to supply a harness, so the text half makes its own. The pictures needed
    // only the static resourceDir().
    testsupport::Harness harness;
    platform::ConfigTable table;
    // Without the table each key below would fail in the same way, so the test ends here.
    ASSERT_TRUE(table.loadConfigFile("strings.plist"));
    // Builds the 4 by 4 keys of the information list from row and part, for example
    // "my_cinfo_title_userid" and "my_cinfo_changjing_tsjb_content".
    for (const std::string row : {"userid", "package", "yjfk", "tsjb_content"}) {
        for (const char* part : {"title", "category", "mudi", "changjing"}) {
            const std::string key = std::string("my_cinfo_") + part + "_" + row;
            // The empty default makes a missing key fail just like a key with empty text, and the
            // key is printed to tell which of the 16 it was.
            EXPECT_FALSE(table.getValue(key, platform::Value()).asString().empty()) << key;
        }
    }
    // Keys that follow no row and part pattern are listed in full.
    for (const char* key : {"my_btn_yjfk",
                            "my_btn_xxzx",
                            "my_btn_xxgz",
                            "my_btn_grxxqd",
                            "my_btn_sdkgxqd",
                            "my_btn_grxxtsjb",
                            "my_btn_chtyyszc",
                            "please_input",
                            "tousujubao_tip",
                            "tousujubao_hit_content",
                            "tousujubao_hit_contact",
                            "update_acount_btn_yjfk",
                            "update_acount_btn_tsjb",
                            "update_acount_content",
                            "del_acount_content",
                            "my_chtyyszc_content",
                            "chtyyszc_btn_ok",
                            "chtyyszc_btn_cancel",
                            "chtyyszc_dialog_title",
                            "chtyyszc_dialog_btn_exit",
                            "chtyyszc_failed_content",
                            "chtyyszc_failed_btn_send_again",
                            "form_post_sending",
                            "form_post_failed",
                            "form_post_failed_btn",
                            "my_cinfo_total_title",
                            "my_cinfo_left_category",
                            "my_cinfo_qingkuang_yes",
                            "my_cinfo_qingkuang_no",
                            "my_cinfo_infocontent_yes",
                            "my_cinfo_infocontent_no"}) {
        EXPECT_FALSE(table.getValue(key, platform::Value()).asString().empty()) << key;
    }
}

TEST_F(UserCentreResourcesTest, TheMainMenuOpensThePersonalAndComplaintPagesThroughAFade)
{
    // Consent is stored before the menu is created, so the taps meet the menu of a user who has
    // already agreed. WithdrawalTest shows the other state, where a panel is up.
    store().setBoolForKey("isUserAgreeYszc", true);
    harness().runScene(MenuSence::createScene());
    // Positions are percentages of the window, so these taps depend on the menu's layout and must
    // move with its buttons.
    harness().tap(91, 52);
    // Asked before arrived(), which moves time on by 1.1 s. lastTransitionIs() also requires a
    // length of 1 s, and that length is what lets 1.1 s be enough for the page to show.
    EXPECT_TRUE(lastTransitionIs("fade"));
    EXPECT_TRUE(arrived<MySence>());
    // The first tap has left the menu, so it is created anew for the second button.
    harness().runScene(MenuSence::createScene());
    harness().tap(9, 40);
    EXPECT_TRUE(lastTransitionIs("fade"));
    EXPECT_TRUE(arrived<JubaoSence>());
}

}  // namespace
}  // namespace usercentretest
