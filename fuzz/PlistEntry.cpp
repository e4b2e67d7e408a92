/*
 * Reads the input as a dictionary and converts its top-level values to integers, doubles and
 * strings; the volatile sink keeps those conversions from being optimised away.
 */
#include "fuzz/FuzzEntries.h"

#include <cstdint>
#include <vector>

#include "platform/services/PlistReader.h"

namespace fuzzentry {

int plist(const std::uint8_t* data, std::size_t size)
{
    platform::ValueMap values;
    platform::PlistReader::readDictionary(std::vector<std::uint8_t>(data, data + size), values);
    volatile unsigned sink = 0;
    for (const auto& entry : values)
        sink = sink + unsigned(entry.second.asInt()) + unsigned(entry.second.asDouble() > 0.0) +
               unsigned(entry.second.asString().size());
    return 0;
}

}  // namespace fuzzentry
