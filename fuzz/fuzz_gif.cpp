// libFuzzer target: see FuzzEntries.h.
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzentry::gif(data, size);
}
