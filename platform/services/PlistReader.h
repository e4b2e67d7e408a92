#pragma once
// Reads the top dictionary of an XML property list. Every plain entry is kept
// as text: <string>, <integer> and <real> as written, <true/> and <false/> as
// "true" and "false"; nested dictionaries and arrays are skipped.

#include <cstdint>
#include <vector>

#include "platform/base/Value.h"

namespace platform {

class PlistReader {
public:
    // Fills `out` (cleared first); false, with `out` empty, when the bytes are
    // not a property list whose top element is a dictionary.
    static bool readDictionary(const std::vector<std::uint8_t>& bytes, ValueMap& out);
};

}  // namespace platform
