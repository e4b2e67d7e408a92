#include "platform/tilemap/TileData.h"

#include <cctype>
#include <charconv>

#include <zlib.h>

namespace platform::tiledata {

namespace {

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Each pass reads one number and then the comma after it. "1, 2," gives two numbers, as a comma at
// the end is accepted; "1,,2" and "1 2" fail. Signs and values above 4294967295 fail in
// from_chars.
bool decodeCsv(const std::string& text, std::size_t expectedCount, std::vector<std::uint32_t>& out)
{
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    auto skipSpace = [&] {
        while (cursor < end && std::isspace(static_cast<unsigned char>(*cursor)))
            ++cursor;
    };
    skipSpace();
    while (cursor < end) {
        std::uint32_t value = 0;
        auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc() || out.size() >= expectedCount)
            return false;
        out.push_back(value);
        cursor = next;
        skipSpace();
        if (cursor < end) {
            if (*cursor != ',')
                return false;
            ++cursor;
            skipSpace();
        }
    }
    return out.size() == expectedCount;
}

}  // namespace

bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out)
{
    out.clear();
    std::uint32_t buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int value = base64Value(c);
        if (value < 0 || padding)
            return false;
        // For "TWE=", T and W (19, 22) make 12 bits: the top 8 give 77 and 4 stay. E (4) makes 10:
        // the next byte is 97, and the last 2 bits are dropped. Older bits may run off the top of
        // buffer, since at most 6 are still needed.
        buffer = (buffer << 6) | std::uint32_t(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t((buffer >> bits) & 0xFFu));
        }
    }
    return true;
}

bool inflate(const std::vector<std::uint8_t>& in, std::size_t maxBytes, std::vector<std::uint8_t>& out)
{
    out.clear();
    z_stream stream{};
    // 15 + 32: a zlib or a gzip header, detected from the stream.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = uInt(in.size());
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        // The leading :: reaches zlib's function instead of this one of the same name.
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Errors leave by break, not return, so that inflateEnd frees zlib's state.
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before the chunk is added, so out never grows past maxBytes, however much the
        // stream expands.
        if (out.size() + produced > maxBytes) {
            status = Z_DATA_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            status = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end counts. On false, out may hold the part inflated so far.
    return status == Z_STREAM_END;
}

bool decode(const std::string& encoding, const std::string& compression, const std::string& text,
            std::size_t expectedCount, std::vector<std::uint32_t>& out)
{
    out.clear();
    bool ok = false;
    if (encoding == "csv" && compression.empty()) {
        ok = decodeCsv(text, expectedCount, out);
    } else if (encoding == "base64") {
        std::vector<std::uint8_t> bytes;
        ok = decodeBase64(text, bytes);
        if (ok && (compression == "zlib" || compression == "gzip")) {
            std::vector<std::uint8_t> raw;
            ok = inflate(bytes, expectedCount * 4, raw);
            bytes.swap(raw);
        } else if (!compression.empty()) {
            ok = false;
        }
        // Makes the size a multiple of 4, which the reads up to i + 3 below rely on.
        ok = ok && bytes.size() == expectedCount * 4;
        if (ok) {
            out.reserve(expectedCount);
            for (std::size_t i = 0; i < bytes.size(); i += 4) {
                // The lowest byte comes first: 1, 0, 0, 128 gives 2147483649, which is 1 with the
                // top bit set.
                out.push_back(std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                              std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24);
            }
        }
    }
    if (!ok)
        out.clear();
    return ok;
}

}  // namespace platform::tiledata
