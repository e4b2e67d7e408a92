#pragma once
// One colour, its bytes in memory order r, g, b, a.

#include <cstdint>

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Rgba&) const = default;
};
