#include <gtest/gtest.h>

#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/RecordingUrlOpener.h"

using platform::UrlOpener;

TEST(UrlOpener, OnlyWebAddressesAreOpenable)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://policy.example.com/html/yszc/yszc_velomira_v10_2.html", true},
        {"http://beian.example.com/", true},
        {"https://", false},
        {"--help", false},
        {"-https://x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(UrlOpener::isOpenableUrl(url), openable) << url;
    }
}

TEST(UrlOpener, TheRecorderLogsEveryAddressInOrder)
{
    platform::RecordingUrlOpener opener;
    UrlOpener::setInstance(&opener);
    EXPECT_TRUE(UrlOpener::getInstance()->openURL("https://policy.example.com/a.html"));
    EXPECT_FALSE(UrlOpener::getInstance()->openURL("file:///etc/passwd"));
    opener.setResult(false);
    EXPECT_FALSE(UrlOpener::getInstance()->openURL("https://policy.example.com/b.html"));
    UrlOpener::setInstance(nullptr);
    EXPECT_FALSE(UrlOpener::getInstance()->openURL("https://policy.example.com/c.html"));
    const std::vector<std::string> expected = {"https://policy.example.com/a.html", "file:///etc/passwd",
                                               "https://policy.example.com/b.html"};
    EXPECT_EQ(opener.urls(), expected);
}

TEST(DesktopUrlOpener, StartsTheOpenerProgramWithoutAShell)
{
    // "true" accepts any argument; a shell would choke on the quote and the semicolon.
    platform::DesktopUrlOpener opener("true");
    EXPECT_TRUE(opener.openURL("https://policy.example.com/a.html?x='1';rm -rf /"));
    EXPECT_FALSE(opener.openURL("--version"));
    platform::DesktopUrlOpener missing("/nonexistent/opener-program");
    EXPECT_FALSE(missing.openURL("https://policy.example.com/"));
}
