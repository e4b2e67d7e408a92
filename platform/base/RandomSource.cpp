/*
 * Draws whole numbers through a standard distribution, fed by a replaceable function or, while
 * that is empty, by the system's random device.
 */
#include "platform/base/RandomSource.h"

#include <limits>
#include <random>

namespace platform {

namespace {

std::function<std::uint32_t()>& source()
{
    static std::function<std::uint32_t()>* s = new std::function<std::uint32_t()>();
    return *s;
}

// Lets the distribution draw from the set source or the device alike.
struct Draws {
    using result_type = std::uint32_t;
    // The distribution relies on these bounds to map draws evenly, so a source should cover the
    // full 32 bits.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()()
    {
        if (source())
            return source()();
        static std::random_device device;
        return device();
    }
};

}  // namespace

int RandomSource::uniform(int low, int high)
{
    // The distribution's behaviour is undefined when low exceeds high; an equal pair returns
    // without using up a draw.
    if (high <= low)
        return low;
    Draws draws;
    return std::uniform_int_distribution<int>(low, high)(draws);
}

void RandomSource::setSource(std::function<std::uint32_t()> s)
{
    source() = std::move(s);
}

void RandomSource::useSystem()
{
    source() = nullptr;
}

}  // namespace platform
