#pragma once
// Telling a damaged SQLite file from one that is only busy, and setting a
// damaged one aside. Only SQLite's own verdict (not a database, corrupt, a
// failed quick check) counts as damage; a locked or unreadable file is left
// exactly as it is. Locked means another connection holds the file, so it
// is worth waiting for; Unavailable is any other failure.

#include <string>

struct sqlite3;

namespace platform {

enum class SqliteFileState { Healthy, Damaged, Locked, Unavailable };

class SqliteFileHealth {
public:
    // Damaged for SQLite's "not a database" and "corrupt" codes, Locked for
    // its busy and locked codes (extended codes included), Unavailable for
    // any other failure, Healthy for OK.
    static SqliteFileState stateOfCode(int code);
    // Runs PRAGMA quick_check on `db`: Healthy when it answers "ok", Damaged
    // when it finds faults or the file is damaged, Locked while another
    // connection holds it, Unavailable otherwise.
    static SqliteFileState quickCheck(sqlite3* db);
    // Renames `path` to "<path>.damaged-<n>" (the first free n), with its
    // journal files; the new name, or empty when it could not be moved.
    static std::string setAside(const std::string& path);
    // Whether anything exists at `path` (a dangling link included).
    static bool exists(const std::string& path);
};

}  // namespace platform
