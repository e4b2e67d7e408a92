#pragma once
// The file behind the SQLite key-value store: a table of (key, type, value),
// full synchronous writes, texts kept as blobs so they come back byte for
// byte. Opening checks the file and reads it whole. A file that SQLite finds
// is not a database or corrupt, that fails its quick check or is not a store
// of this shape is renamed aside ("<file>.damaged-<n>") once and a fresh
// store begins; a file another process holds is waited for; anything else is
// left exactly as it is.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/services/SqliteFileHealth.h"

struct sqlite3;

namespace platform {

// One stored value, with what each typed read of it gives.
struct KeyValueEntry {
    enum class Kind { Bool = 1, Integer = 2, Float = 3, Double = 4, Text = 5 };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double number = 0.0;
    std::string text;

    static KeyValueEntry ofInteger(Kind kind, std::int64_t value);
    static KeyValueEntry ofReal(Kind kind, double value);
    static KeyValueEntry ofText(const std::string& value);
};

using KeyValueEntries = std::map<std::string, KeyValueEntry>;

class SqliteKeyValueStoreFile {
public:
    SqliteKeyValueStoreFile() = default;
    ~SqliteKeyValueStoreFile();
    SqliteKeyValueStoreFile(const SqliteKeyValueStoreFile&) = delete;
    SqliteKeyValueStoreFile& operator=(const SqliteKeyValueStoreFile&) = delete;

    // Opens (or creates) the store at `path` and reads all of it into
    // `entries`, waiting up to `lockWaitMillis` while another process holds
    // it. Healthy when open; otherwise why not (Damaged: it could not be set
    // aside), with the file closed and `entries` empty.
    SqliteFileState open(const std::string& path, int lockWaitMillis, KeyValueEntries& entries);
    bool isOpen() const { return m_db != nullptr; }
    // The name a damaged file was moved to when opening, or empty.
    const std::string& getSetAsidePath() const { return m_setAsidePath; }
    // How long a write waits for another process's lock.
    void setBusyTimeout(int millis);
    // Writes each of `keys` as `entries` has it (removing the ones it lacks)
    // in one transaction; false, with the file as it was, when it cannot.
    bool write(const std::set<std::string>& keys, const KeyValueEntries& entries);

private:
    SqliteFileState tryOpen(const std::string& path, int busyMillis, KeyValueEntries& entries);
    static SqliteFileState prepareSchema(sqlite3* db);
    static SqliteFileState readAll(sqlite3* db, KeyValueEntries& entries);

    sqlite3* m_db = nullptr;
    std::string m_setAsidePath;
};

}  // namespace platform
