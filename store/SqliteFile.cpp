#include "store/SqliteFile.h"

#include <sqlite3.h>

#include <string>

#include "platform/services/FileUtils.h"

int SqliteFile::open(const char* name, int flags, sqlite3*& db)
{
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

void SqliteFile::close(sqlite3*& db)
{
    if (db) {
        sqlite3_close(db);
        db = nullptr;
    }
}
