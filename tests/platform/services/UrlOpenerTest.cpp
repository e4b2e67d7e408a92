/*
 * Tests which addresses count as openable, then two openers: one that records what it is given and
 * one that runs a desktop program. Openers report through a callback on a later Director frame, so
 * openAndWait pumps mainLoop until the result is there and returns it with the thread it came on.
 * The tests that open something reset the shared Director before and after.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <thread>

#include "platform/director/Director.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/RecordingUrlOpener.h"

using platform::Director;
using platform::UrlOpener;

namespace {

// What an opener reported, and on which thread.
struct Outcome {
    bool opened = false;
    std::thread::id thread;
};

// Opens `url` and runs frames until the result arrives (at most 10 s of wall time).
std::optional<Outcome> openAndWait(UrlOpener& opener, const std::string& url)
{
    // Shared with the callback, so a result that comes after the deadline still writes to live
    // memory although this function has returned.
    auto slot = std::make_shared<std::optional<Outcome>>();
    opener.openURL(url, [slot](bool opened) { *slot = Outcome{opened, std::this_thread::get_id()}; });
    EXPECT_FALSE(slot->has_value()) << "the result comes on a later frame";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!slot->has_value() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Director::getInstance()->mainLoop();
    }
    return *slot;
}

}  // namespace

TEST(UrlOpener, OnlyWebAddressesAreOpenable)
{
    // An http or https address needs something after the slashes. A leading dash is refused
    // because a launched program could read it as an option.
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

TEST(UrlOpener, TheRecorderLogsEveryAddressInOrderAndReportsItsResultLater)
{
    Director::getInstance()->reset();
    platform::RecordingUrlOpener opener;
    UrlOpener::setInstance(&opener);
    EXPECT_TRUE(openAndWait(*UrlOpener::getInstance(), "https://policy.example.com/a.html")->opened);
    // A refused address reports false even while the recorder's own result is still true, yet it
    // is logged, as the expected list shows.
    EXPECT_FALSE(openAndWait(*UrlOpener::getInstance(), "file:///etc/passwd")->opened);
    opener.setResult(false);
    EXPECT_FALSE(openAndWait(*UrlOpener::getInstance(), "https://policy.example.com/b.html")->opened);
    UrlOpener::setInstance(nullptr);
    // With null installed, getInstance still returns an opener; it reports false, and c.html does
    // not reach this recorder's list.
    EXPECT_FALSE(openAndWait(*UrlOpener::getInstance(), "https://policy.example.com/c.html")->opened);
    const std::vector<std::string> expected = {"https://policy.example.com/a.html", "file:///etc/passwd",
                                               "https://policy.example.com/b.html"};
    EXPECT_EQ(opener.urls(), expected);
    Director::getInstance()->reset();
}

TEST(DesktopUrlOpener, ReportsTheOpenersExitOnTheMainThreadAndLeavesNoChildBehind)
{
    // opened is the expected report: true for exit status 0, false for another status, for a
    // program that cannot be started and for a refused address. Running true with --version would
    // succeed, so the false in that row shows that the address is checked as well.
    struct Case {
        const char* program;
        const char* url;
        bool opened;
    };
    // "true" accepts any argument; a shell would choke on the quote and the semicolon.
    const Case cases[] = {
        {"true", "https://policy.example.com/a.html?x='1';rm -rf /", true},
        {"false", "https://policy.example.com/html/sdk_collect/sdk.html", false},
        {"true", "--version", false},
        {"/nonexistent/opener-program", "https://policy.example.com/", false},
    };
    Director::getInstance()->reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        platform::DesktopUrlOpener opener(c.program);
        const std::optional<Outcome> outcome = openAndWait(opener, c.url);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->opened, c.opened);
        // The callback must arrive on the thread that calls mainLoop, which is the test's own.
        EXPECT_EQ(outcome->thread, std::this_thread::get_id());
        // No child at all, finished (a zombie) or not, is left to this process.
        errno = 0;
        // For any child, waitpid gives 0 while one is still running and a process id for a
        // finished one nobody collected; -1 with ECHILD means there is none. WNOHANG keeps the
        // check from blocking.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
    Director::getInstance()->reset();
}
