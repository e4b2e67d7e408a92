/*
 * Turns SQLite result codes into the four file states and renames damaged files out of the way.
 * quickCheck() passes its failures through stateOfCode(), so both judge a code alike, while
 * setAside() asks exists() for a free name before it renames anything. No state is kept between
 * calls.
 */
#include "platform/services/SqliteFileHealth.h"

#include <cstdio>
#include <sqlite3.h>
#include <sys/stat.h>

namespace platform {

SqliteFileState SqliteFileHealth::stateOfCode(int code)
{
    // The low byte is the primary code and the higher bits only refine it: 517
    // (SQLITE_BUSY_SNAPSHOT) & 0xFF is 5, SQLITE_BUSY, so it counts as Locked.
    switch (code & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return SqliteFileState::Healthy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return SqliteFileState::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SqliteFileState::Locked;
    default:
        return SqliteFileState::Unavailable;
    }
}

SqliteFileState SqliteFileHealth::quickCheck(sqlite3* db)
{
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(check);
        return stateOfCode(code) == SqliteFileState::Healthy ? SqliteFileState::Unavailable : stateOfCode(code);
    }
    code = sqlite3_step(check);
    SqliteFileState state = stateOfCode(code);
    // The check yields a single row "ok" or rows describing faults, so the first row decides.
    if (code == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(check, 0);
        state = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" ? SqliteFileState::Healthy
                                                                                       : SqliteFileState::Damaged;
    } else if (state == SqliteFileState::Healthy) {
        state = SqliteFileState::Unavailable;  // no verdict at all
    }
    sqlite3_finalize(check);
    return state;
}

std::string SqliteFileHealth::setAside(const std::string& path)
{
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        // With .damaged-1 taken, the file becomes .damaged-2; rename() would silently replace an
        // existing target, so taken names are skipped.
        if (exists(aside)) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            return "";
        }
        // A journal left next to the damaged file belongs to it, not to the fresh one.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::string companion = path + suffix;
            if (exists(companion)) {
                std::rename(companion.c_str(), (aside + suffix).c_str());
            }
        }
        return aside;
    }
    return "";
}

bool SqliteFileHealth::exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace platform
