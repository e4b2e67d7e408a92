#pragma once
// An owned memory copy of a file with a read position, read by giflib.

#include <cstdint>
#include <vector>

class FileData {
public:
    FileData() = default;
    // Copies `size` bytes (none for a null pointer or a size below 1).
    FileData(const unsigned char* bytes, long size);
    // Replaces the copy with `size` bytes and rewinds.
    void SetData(const unsigned char* bytes, long size);
    // Copies up to `len` bytes from the position into dst and advances; 0 at the end.
    long ReadData(unsigned char* dst, long len);
    // Drops the copy; size and position become 0.
    void ReleaseData();
    // Bytes held and the read position.
    long getSize() const { return long(m_data.size()); }
    long getPosition() const { return m_position; }

private:
    std::vector<std::uint8_t> m_data;
    long m_position = 0;
};
