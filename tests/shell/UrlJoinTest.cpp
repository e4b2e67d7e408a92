/*
 * Checks joinUrl on a table of base, path and expected address, covering a slash on both sides, on
 * one side, on neither, and empty parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/UrlJoin.h"

namespace {

TEST(UrlJoinTest, PutsExactlyOneSlashBetweenBaseAndPath)
{
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    };
    // Two slashes shrink to one and none becomes one, but an empty path leaves the base as it is,
    // and an empty base adds nothing before "/a.html".
    const std::vector<Case> cases = {
        {"https://policy.example.com/", "/html/yhxy/yhxy_velomira.html",
         "https://policy.example.com/html/yhxy/yhxy_velomira.html"},
        {"https://policy.example.com", "/html/a.html", "https://policy.example.com/html/a.html"},
        {"https://policy.example.com/", "com.orvek.qumfen/pvset.txt",
         "https://policy.example.com/com.orvek.qumfen/pvset.txt"},
        {"https://policy.example.com", "a.html", "https://policy.example.com/a.html"},
        {"", "/a.html", "/a.html"},
        {"https://policy.example.com/", "", "https://policy.example.com/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinUrl(c.base, c.path), c.url) << c.base << " + " << c.path;
    }
}

}  // namespace
