/*
 * Each reading goes through one shared replaceable function: while it is empty the system clock
 * answers, otherwise its result is returned unchanged.
 */
#include "platform/base/Clock.h"

#include <chrono>

namespace platform {

namespace {

std::function<std::int64_t()>& source()
{
    // Never deleted, so the clock can still be read while statics are torn down.
    static std::function<std::int64_t()>* s = new std::function<std::int64_t()>();
    return *s;
}

}  // namespace

std::int64_t Clock::nowMicros()
{
    if (source())
        return source()();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double Clock::nowSeconds()
{
    return static_cast<double>(nowMicros()) / 1e6;
}

void Clock::setFixed(std::int64_t epochMicros)
{
    source() = [epochMicros] { return epochMicros; };
}

void Clock::setSource(std::function<std::int64_t()> s)
{
    source() = std::move(s);
}

void Clock::useSystem()
{
    // Null empties the function, so nowMicros() falls through to the system clock.
    source() = nullptr;
}

}  // namespace platform
