/*
 * Checks the app's resource folder against what the shell needs from it: named files on disk,
 * texts in the string table and a few settings values. The tests share no state, and each loads
 * what it reads by itself. Loading a table or the settings is an ASSERT, since nothing after it
 * could be judged, while single entries are EXPECTs, so one run reports every entry that fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/Settings.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

namespace {

// Every picture and sound the shell's screens name beyond the preload.
TEST(ShellResourcesTest, PackHoldsThePicturesAndSoundsTheScreensLoad)
{
    // Of the numbered pictures the list names two each, validate_num0 and validate_num9,
    // validate_loading1 and validate_loading8; the numbers between them are not looked up here.
    const std::vector<std::string> names = {
        "my_menu_btn.png",
        "c_jubao_show_btn.png",
        "app_beian_number_bg.png",
        "yszc_base_use.png",
        "yszc_base_showprivce.png",
        "my_btn_bg.png",
        "validate_code_oss.png",
        "validate_box.png",
        "validate_wrong.png",
        "validate_right.png",
        "validate_clear.png",
        "comment_btn_cancel.png",
        "validate_num0.png",
        "validate_num9.png",
        "validate_loading1.png",
        "validate_loading8.png",
        "ef_btn.mp3",
        "ef_right.mp3",
        "ef_wrong2.mp3",
        "bgmusic_menu.mp3",
        "bgmusic_gate.mp3",
        "strings.plist",
        "settings.plist",
    };
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::exists(testsupport::Harness::resourceDir() + "/" + name)) << name;
    }
}

TEST(ShellResourcesTest, TextTableHoldsEveryShellText)
{
    testsupport::Harness harness;
    platform::ConfigTable table;
    ASSERT_TRUE(table.loadConfigFile("strings.plist"));
    for (const char* key : {"loading",
                            "app_beian_number",
                            "yszc_yyxy_title",
                            "yszc_yyxy_content",
                            "yszc_yyxy_dianjichakan",
                            "yszc_title",
                            "yszc_yyxy_ji",
                            "yhxy_title",
                            "etyszc_title",
                            "second_yszc_yhxy_title",
                            "second_yszc_yyxy_content",
                            "basemode_content",
                            "confirm_age14_title",
                            "confirm_age14_content",
                            "confirm_age14_btn_less",
                            "confirm_age14_btn_more",
                            "confirm_parent_title",
                            "confirm_parent_content",
                            "confirm_parent_diancichakan",
                            "confirm_parent_etyszc",
                            "confirm_parent_btn_exit",
                            "confirm_parent_btn_yes",
                            "parent_verify_tip1",
                            "parent_verify_sum",
                            "parent_verify_tip2"}) {
        // The empty Value is passed as the fallback, so a key absent from the table and a key with
        // a blank text fail the same check, and the key is printed.
        EXPECT_FALSE(table.getValue(key, platform::Value()).asString().empty()) << key;
    }
}

TEST(ShellResourcesTest, SettingsPointAtPlaceholdersAndAReachableSum)
{
    testsupport::Harness harness;
    platform::Settings settings;
    ASSERT_TRUE(settings.loadFromFile("settings.plist"));
    EXPECT_EQ(settings.getPolicyHostBaseUrl().rfind("https://", 0), 0u);
    // The leading dot asks for a host below example.com and the slash for a path after it; the
    // registry address on the next line needs no slash.
    EXPECT_NE(settings.getPolicyHostBaseUrl().find(".example.com/"), std::string::npos);
    EXPECT_NE(settings.getFilingRegistryUrl().find(".example.com"), std::string::npos);
    // Both bounds belong to the range: 10 and 54 pass, 9 and 55 fail.
    EXPECT_GE(settings.getParentalCheckTargetSum(), 10);
    EXPECT_LE(settings.getParentalCheckTargetSum(), 54);
}

}  // namespace
