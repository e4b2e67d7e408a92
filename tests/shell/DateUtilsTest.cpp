/*
 * Checks how DateUtils turns seconds into text and how it reads the current time as whole seconds.
 * The fixture pins the time zone before each test and afterwards restores both the zone and the
 * system clock, so a fixed time set inside a test does not leak into the next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "shell/DateUtils.h"

namespace {

// Runs the test in a fixed time zone and gives the clock back afterwards.
class DateUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        m_zone = zone ? zone : "";
        // POSIX zone strings count hours west of Greenwich, so CST-8 means UTC+8 and second 0
        // reads as 8:0. The C library picks up the new value through tzset.
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadZone) {
            setenv("TZ", m_zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        platform::Clock::useSystem();
    }

private:
    bool m_hadZone = false;
    std::string m_zone;
};

TEST_F(DateUtilsTest, FormatsLocalTimeWithoutLeadingZeros)
{
    struct Case {
        double seconds;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "1970-1-1 8:0"},
        {1709600820, "2024-3-5 9:7"},
        {1709600820.9, "2024-3-5 9:7"},
        {1735660799, "2024-12-31 23:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtils::getTimeStringByMills(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(DateUtilsTest, CurrentTimeIsWholeSeconds)
{
    platform::Clock::setFixed(1709600820'750000);
    EXPECT_EQ(DateUtils::getMillSecond(), 1709600820.0);
    platform::Clock::setFixed(1709600820'999999);
    EXPECT_EQ(DateUtils::getMillSecond(), 1709600820.0);
    platform::Clock::setFixed(1709600821'000000);
    EXPECT_EQ(DateUtils::getMillSecond(), 1709600821.0);
}

}  // namespace
