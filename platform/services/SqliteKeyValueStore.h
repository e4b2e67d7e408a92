#pragma once
// The key-value store in one SQLite file: a table of (key, type, value), one
// transaction per set, full synchronous writes. Texts are kept as blobs so
// they come back byte for byte. A file that SQLite finds is not a database or
// corrupt, that fails its quick check or is not a store of this shape is
// renamed aside ("<file>.damaged-<n>") and a fresh store begins. A file that
// is only locked or busy is tried again and then left untouched while the
// store runs in memory; so does a damaged file that cannot be moved aside.

#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/SqliteFileHealth.h"

struct sqlite3;

namespace platform {

class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens (or creates) the store at `path`; ":memory:" keeps it in memory.
    explicit SqliteKeyValueStore(const std::string& path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Whether the store is backed by its file (false when it fell back to memory).
    bool isPersistent() const { return m_persistent; }
    // The name the damaged file was moved to when opening, or empty.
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

    bool openFile(const std::string& path);
    bool openMemory();
    SqliteFileState prepareSchema();
    void close();
    bool read(const std::string& key, Stored& out);
    bool writeNumber(const std::string& key, Kind kind, double number, std::int64_t integer);
    bool writeText(const std::string& key, const std::string& text);

    // Opening a busy file waits this long for its lock, kOpenAttempts times.
    static constexpr int kBusyTimeoutMs = 1000;
    static constexpr int kOpenAttempts = 3;

    sqlite3* m_db = nullptr;
    bool m_persistent = false;
    std::string m_setAsidePath;
};

}  // namespace platform
