#pragma once
// Figures of repeated timings on a shared, noisy machine: the median and the
// spread around it (the middle half of the runs, first to third quartile).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Spread {
    double median = 0;
    double lowQuartile = 0;
    double highQuartile = 0;

    // "1.234 (1.200-1.300)", with printf's `format` for each number.
    std::string describe(const char* format = "%.3f") const
    {
        char text[96];
        const std::string pattern = std::string(format) + " (" + format + "-" + format + ")";
        std::snprintf(text, sizeof text, pattern.c_str(), median, lowQuartile, highQuartile);
        return text;
    }
};

// The spread of `values` (not empty).
inline Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double fraction) { return values[std::size_t(fraction * double(values.size() - 1))]; };
    return Spread{at(0.5), at(0.25), at(0.75)};
}

}  // namespace bench
