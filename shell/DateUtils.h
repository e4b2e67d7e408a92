#pragma once
// Wall-clock helpers. Despite the names, both work in whole seconds.

#include <string>

class DateUtils {
public:
    DateUtils() = delete;

    // The current time in whole seconds since 1970 (the fraction is always zero).
    static double getMillSecond();
    // A time in seconds (truncated) as local "%d-%d-%d %d:%d" without leading zeros,
    // e.g. "2024-3-5 9:7"; empty when the time cannot be broken down.
    static std::string getTimeStringByMills(double seconds);
};
