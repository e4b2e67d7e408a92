#pragma once
// The entry points shared by the libFuzzer targets and the corpus replay of
// the tests: each feeds one input to a reader of outside bytes. A fault shows
// as a sanitizer report or a crash; the return value is always 0. Each entry
// is a library of its own (fuzz_entry_<target>) that links only its reader.

#include <cstddef>
#include <cstdint>

namespace fuzzentry {

// Decodes the bytes as a GIF and composes every frame by index, forwards and
// back, and at times spread over the duration.
int gif(const std::uint8_t* data, std::size_t size);
// Loads the bytes as a TMX tile map (which may name itself as its external
// tileset or template) and reads every layer and object.
int tileMap(const std::uint8_t* data, std::size_t size);
// Reads the bytes as a property list and converts every value.
int plist(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzentry
