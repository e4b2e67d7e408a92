#pragma once
// Wall-clock time (dates, file names), with a seam tests can set. Game time
// is the Director's; this is the time of day.

#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    // Microseconds since the Unix epoch: the system clock, or the set source.
    static std::int64_t nowMicros();
    // Seconds (with fraction) since the Unix epoch.
    static double nowSeconds();
    // Freezes the clock at `epochMicros`.
    static void setFixed(std::int64_t epochMicros);
    // Takes the time from `source` (e.g. a fixed start plus game time).
    static void setSource(std::function<std::int64_t()> source);
    // Back to the system clock.
    static void useSystem();
};

}  // namespace platform
