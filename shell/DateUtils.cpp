/*
 * Turns the platform clock into a whole-second count, and such a count into local date text.
 */
#include "shell/DateUtils.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/base/Clock.h"

double DateUtils::getMillSecond()
{
    // Whole seconds: the microseconds part of the time of day is dropped.
    return static_cast<double>(platform::Clock::nowMicros() / 1000000);
}

std::string DateUtils::getTimeStringByMills(double seconds)
{
    const std::time_t whole = static_cast<std::time_t>(std::trunc(seconds));
    std::tm local{};
    if (!localtime_r(&whole, &local)) {
        return std::string();
    }
    char buffer[100] = {};
    // tm counts years from 1900 and months from 0, so 124 and 2 print as 2024 and 3.
    std::snprintf(buffer, sizeof buffer, "%d-%d-%d %d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return buffer;
}
