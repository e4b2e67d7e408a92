/*
 * Interferes with an SQLite file in two ways: raw bytes written over a page, and a second
 * connection that sits in an exclusive transaction.
 */
#include "tests/support/SqliteFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sqlite3.h>

namespace testsupport {

void damagePage(const std::string& path, int page)
{
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    // Page 1 starts at offset 0, page 3 at 8192.
    std::fseek(file, long(page - 1) * 4096L, SEEK_SET);
    const std::string garbage(4096, '\xA5');
    std::fwrite(garbage.data(), 1, garbage.size(), file);
    std::fclose(file);
}

ExclusiveLock::ExclusiveLock(const std::string& path)
{
    if (sqlite3_open(path.c_str(), &m_holder) != SQLITE_OK)
        return;
    m_held = sqlite3_exec(m_holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ExclusiveLock::~ExclusiveLock()
{
    release();
}

void ExclusiveLock::release()
{
    if (!m_holder)
        return;
    if (m_held)
        sqlite3_exec(m_holder, "COMMIT", nullptr, nullptr, nullptr);
    // Runs even when the open failed, because SQLite usually hands out a handle then too and it
    // must be closed.
    sqlite3_close(m_holder);
    m_holder = nullptr;
    m_held = false;
}

}  // namespace testsupport
