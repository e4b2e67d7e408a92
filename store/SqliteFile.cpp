/*
 * Opens files of the writable folder and keeps the caller's handle either null or open.
 * openChecked builds on open: it tests the file, and when it is damaged moves it away and tries
 * once more.
 */
#include "store/SqliteFile.h"

#include <sqlite3.h>

#include <string>

#include "platform/services/FileUtils.h"
#include "platform/services/SqliteFileHealth.h"

namespace {

// How long an open waits for another connection's lock before giving up.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace

int SqliteFile::open(const char* name, int flags, sqlite3*& db)
{
    // Closes what the caller still held, so db must be null or a live handle on entry.
    close(db);
    platform::FileUtils* files = platform::FileUtils::getInstance();
    if (!files)
        return SQLITE_CANTOPEN;
    const std::string path = files->getWritablePath() + name;
    const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite may hand back a handle even on failure; it must still be closed.
        sqlite3_close(db);
        db = nullptr;
    }
    return code;
}

int SqliteFile::openChecked(const char* name, int flags, sqlite3*& db)
{
    // The second round opens the file that replaces the damaged one; if that is damaged too, the
    // result is SQLITE_CORRUPT.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int code = open(name, flags, db);
        if (code != SQLITE_OK)
            return code;
        // Set before the check so that the check also waits for a lock; it stays in force for the
        // connection's later statements.
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        const platform::SqliteFileState state = platform::SqliteFileHealth::quickCheck(db);
        if (state == platform::SqliteFileState::Healthy)
            return SQLITE_OK;
        // Closed first, so the file is not renamed under an open connection.
        close(db);
        if (state != platform::SqliteFileState::Damaged || attempt > 0)
            return state == platform::SqliteFileState::Damaged ? SQLITE_CORRUPT : SQLITE_BUSY;
        if (platform::SqliteFileHealth::setAside(platform::FileUtils::getInstance()->getWritablePath() + name).empty())
            return SQLITE_CANTOPEN;
    }
    return SQLITE_CANTOPEN;
}

void SqliteFile::close(sqlite3*& db)
{
    if (db) {
        sqlite3_close(db);
        db = nullptr;
    }
}
