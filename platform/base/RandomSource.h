#pragma once
// Numbers nobody can foresee (identifiers), with a seam tests can set. The
// screens' own dice stay on the C generator they reseed; this is for values
// that must not follow from the time.

#include <cstdint>
#include <functional>

namespace platform {

class RandomSource {
public:
    // A number from low to high inclusive (low when high < low), drawn
    // uniformly from std::random_device or from the set source.
    static int uniform(int low, int high);
    // Takes the raw 32-bit draws from `source` (e.g. a seeded generator).
    static void setSource(std::function<std::uint32_t()> source);
    // Back to std::random_device.
    static void useSystem();
};

}  // namespace platform
