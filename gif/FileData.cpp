/*
 * Serves an owned byte copy as a sequential stream, with a position that only reading advances and
 * that replacing or dropping the data resets.
 */
#include "gif/FileData.h"

#include <cstring>

FileData::FileData(const unsigned char* bytes, long size)
{
    SetData(bytes, size);
}

void FileData::SetData(const unsigned char* bytes, long size)
{
    if (bytes && size > 0)
        m_data.assign(bytes, bytes + size);
    else
        m_data.clear();
    m_position = 0;
}

long FileData::ReadData(unsigned char* dst, long len)
{
    const long remaining = getSize() - m_position;
    // With 10 bytes held and position 8, asking for 5 copies 2.
    const long n = len < remaining ? len : remaining;
    if (n <= 0)
        return 0;
    std::memcpy(dst, m_data.data() + m_position, std::size_t(n));
    m_position += n;
    return n;
}

void FileData::ReleaseData()
{
    m_data = {};
    m_position = 0;
}
