#pragma once
// Opening and closing an SQLite file of the writable folder, shared by the
// user-record store and the resource-database reader.

struct sqlite3;

class SqliteFile {
public:
    // Opens `name` in the writable folder with SQLite's open `flags`; returns
    // SQLite's code and leaves `db` null on any failure (no handle left behind).
    static int open(const char* name, int flags, sqlite3*& db);
    // Like open, then a quick check: a file SQLite finds damaged is renamed
    // to "<name>.damaged-<n>" and a fresh one is opened in its place; a busy
    // or locked file is left as it is and the open fails (SQLITE_BUSY or the
    // code met).
    static int openChecked(const char* name, int flags, sqlite3*& db);
    // Closes `db` when open and sets it to null.
    static void close(sqlite3*& db);
};
