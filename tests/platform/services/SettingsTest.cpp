/*
 * Checks how Settings combines its compiled-in defaults, the values of a plist file and direct
 * setters, and how its shared instance is swapped. The fixture installs file utilities that search
 * a scratch folder, so loadFromFile finds by bare name what a test has just written there. Values
 * are adjusted or refused on the way in, so several tests expect something other than the text
 * they supplied.
 */
#include <gtest/gtest.h>

#include "platform/services/DesktopFileUtils.h"
#include "platform/services/Settings.h"
#include "tests/support/ScratchDir.h"

using platform::Settings;
using testsupport::ScratchDir;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::FileUtils::setInstance(&m_files); }
    // Uninstalled before the members are destroyed, so the global pointer never outlasts m_files.
    void TearDown() override { platform::FileUtils::setInstance(nullptr); }

    // Must stay declared above m_files, whose initialiser calls it.
    ScratchDir m_dir;
    platform::DesktopFileUtils m_files{m_dir.file("writable"), {m_dir.path()}};
};

// The entries go in unescaped, so callers pass finished XML.
std::string plist(const std::string& entries)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

}  // namespace

TEST_F(SettingsTest, DefaultsAreCompiledIn)
{
    Settings settings;
    EXPECT_EQ(settings.getPolicyHostBaseUrl(), "https://policy.example.com/");
    EXPECT_EQ(settings.getFormServerBaseUrl(), "https://forms.example.com");
    EXPECT_EQ(settings.getFilingRegistryUrl(), "https://beian.example.com/");
    EXPECT_EQ(settings.getSharedSdkListFile(), "sdk_list.html");
    EXPECT_EQ(settings.getHostActivityClassPath(), "org/example/qumfen/AppActivity");
    EXPECT_GE(settings.getParentalCheckTargetSum(), 10);
    // 54 is the largest sum of six decimal digits, 6 x 9.
    EXPECT_LE(settings.getParentalCheckTargetSum(), 54);
}

TEST_F(SettingsTest, TheFileOverridesWhatItNames)
{
    m_dir.write("settings.plist", plist("<key>policyHostBaseUrl</key><string>https://policy.test</string>"
                                        "<key>formServerBaseUrl</key><string>http://127.0.0.1:8080/</string>"
                                        "<key>sharedSdkListFile</key><string>list.html</string>"
                                        "<key>parentalCheckTargetSum</key><integer>27</integer>"));
    Settings settings;
    ASSERT_TRUE(settings.loadFromFile("settings.plist"));
    // The policy address gains a closing slash, while the form server's address loses its own.
    EXPECT_EQ(settings.getPolicyHostBaseUrl(), "https://policy.test/");
    EXPECT_EQ(settings.getFormServerBaseUrl(), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.getSharedSdkListFile(), "list.html");
    EXPECT_EQ(settings.getParentalCheckTargetSum(), 27);
    // Keys that the file does not name keep their defaults.
    EXPECT_EQ(settings.getFilingRegistryUrl(), "https://beian.example.com/");
    EXPECT_EQ(settings.getHostActivityClassPath(), "org/example/qumfen/AppActivity");
    settings.resetToDefaults();
    EXPECT_EQ(settings.getPolicyHostBaseUrl(), "https://policy.example.com/");
}

TEST_F(SettingsTest, ATargetSumSixDigitsCannotMakeIsIgnored)
{
    // The target is set to 10 before each load, so an expected 10 means the file's text was
    // ignored. 0 and 54 are the accepted ends, and "12abc" is refused whole, not read as 12.
    const std::pair<const char*, int> cases[] = {
        {"54", 54}, {"0", 0}, {"55", 10}, {"-1", 10}, {"twelve", 10}, {"12abc", 10}, {"", 10},
    };
    for (const auto& [text, expected] : cases) {
        m_dir.write("settings.plist",
                    plist(std::string("<key>parentalCheckTargetSum</key><string>") + text + "</string>"));
        Settings settings;
        ASSERT_TRUE(settings.setParentalCheckTargetSum(10));
        // A refused value does not make the load fail: only that entry is skipped.
        ASSERT_TRUE(settings.loadFromFile("settings.plist"));
        EXPECT_EQ(settings.getParentalCheckTargetSum(), expected) << text;
    }
    Settings settings;
    EXPECT_FALSE(settings.setParentalCheckTargetSum(60));
    EXPECT_TRUE(settings.setParentalCheckTargetSum(30));
    EXPECT_EQ(settings.getParentalCheckTargetSum(), 30);
}

TEST_F(SettingsTest, AMissingOrMalformedFileChangesNothing)
{
    m_dir.write("broken.plist", "<plist><dict><key>policyHostBaseUrl</key>");
    for (const char* name : {"absent.plist", "broken.plist"}) {
        Settings settings;
        // Differs from the default, so a failed load that reset the settings would be noticed.
        settings.setPolicyHostBaseUrl("http://127.0.0.1:1/");
        EXPECT_FALSE(settings.loadFromFile(name)) << name;
        EXPECT_EQ(settings.getPolicyHostBaseUrl(), "http://127.0.0.1:1/") << name;
    }
}

TEST_F(SettingsTest, TheInstalledSettingsAreWhatTheAppReads)
{
    Settings mine;
    mine.setPolicyHostBaseUrl("http://127.0.0.1:9");
    Settings::setInstance(&mine);
    EXPECT_EQ(Settings::getInstance()->getPolicyHostBaseUrl(), "http://127.0.0.1:9/");
    // Passing null brings back the default settings, and has to happen before mine goes out of
    // scope.
    Settings::setInstance(nullptr);
    EXPECT_EQ(Settings::getInstance()->getPolicyHostBaseUrl(), "https://policy.example.com/");
}
