#pragma once
// Decoding of a tile layer's <data> text into tile numbers: CSV, or base64
// of little-endian 32-bit numbers, raw or compressed with zlib or gzip.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::tiledata {

// Decodes `text` by the <data> element's encoding ("csv" or "base64") and
// compression ("", "zlib" or "gzip"). False (out emptied) for another
// encoding or compression, bad characters or numbers, a damaged stream, or a
// count other than `expectedCount`.
bool decode(const std::string& encoding, const std::string& compression, const std::string& text,
            std::size_t expectedCount, std::vector<std::uint32_t>& out);

// Standard base64 (whitespace skipped, padding optional); false on any other character.
bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);

// Inflates a zlib or gzip stream, refusing output beyond `maxBytes`; false on a damaged stream.
bool inflate(const std::vector<std::uint8_t>& in, std::size_t maxBytes, std::vector<std::uint8_t>& out);

}  // namespace platform::tiledata
