#pragma once
// The key-value store in one SQLite file: a table of (key, type, value), one
// transaction per set, full synchronous writes. Texts are kept as blobs so
// they come back byte for byte. A file that SQLite finds is not a database or
// corrupt, that fails its quick check or is not a store of this shape is
// renamed aside ("<file>.damaged-<n>") and a fresh store begins. A file that
// is only locked or busy is tried again and then left untouched while the
// store runs in memory; so does a damaged file that cannot be moved aside.
// Off its file, a change is kept in memory and answers false; each change
// tries the file again (at most once a second by the wall clock, waiting up
// to a second for a lock) and, once the file is taken, every change made in
// between is written to it in one transaction.

#include <cstdint>
#include <set>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/SqliteFileHealth.h"

struct sqlite3;

namespace platform {

class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens (or creates) the store at `path`; ":memory:" keeps it in memory,
    // where every change counts as stored.
    explicit SqliteKeyValueStore(const std::string& path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Whether the store is backed by its file (false when it fell back to memory).
    bool isPersistent() const { return m_persistent; }
    // The name the damaged file was last moved to when opening, or empty.
    const std::string& getSetAsidePath() const { return m_setAsidePath; }

    // KeyValueStore, as documented there.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) override;
    std::int32_t getIntegerForKey(const std::string& key, std::int32_t defaultValue = 0) override;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) override;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) override;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") override;

    bool setBoolForKey(const std::string& key, bool value) override;
    bool setIntegerForKey(const std::string& key, std::int32_t value) override;
    bool setFloatForKey(const std::string& key, float value) override;
    bool setDoubleForKey(const std::string& key, double value) override;
    bool setStringForKey(const std::string& key, const std::string& value) override;

    bool hasKey(const std::string& key) override;
    bool deleteValueForKey(const std::string& key) override;

private:
    enum class Kind { Bool = 1, Integer = 2, Float = 3, Double = 4, Text = 5 };
    struct Stored;

    // A connection to the checked file at `path` (null when it cannot be had
    // in `attempts` tries), setting a damaged file aside once.
    sqlite3* openFile(const std::string& path, int attempts);
    static sqlite3* openMemory();
    static SqliteFileState prepareSchema(sqlite3* db);
    // Whether a change of `key` that `changed` (a removal when `deleted`) is
    // durable, taking the file back first when the store is off it.
    bool afterChange(const std::string& key, bool changed, bool deleted);
    bool takeFile();
    bool copyChangesTo(sqlite3* file);
    void close();
    bool read(const std::string& key, Stored& out);
    bool writeNumber(const std::string& key, Kind kind, double number, std::int64_t integer);
    bool writeText(const std::string& key, const std::string& text);

    // Opening a busy file waits this long for its lock, kOpenAttempts times.
    static constexpr int kBusyTimeoutMs = 1000;
    static constexpr int kOpenAttempts = 3;
    // Off its file, the store tries it again at most this often.
    static constexpr std::int64_t kFileRetryMicros = 1000000;

    sqlite3* m_db = nullptr;
    bool m_persistent = false;
    std::string m_setAsidePath;
    // The file's path; empty for a store asked to live in memory.
    std::string m_path;
    std::int64_t m_lastFileTryMicros = 0;
    // Keys removed while off the file, to be removed from it too.
    std::set<std::string> m_deletedOffFile;
};

}  // namespace platform
