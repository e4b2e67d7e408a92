#pragma once
// The key-value store in one SQLite file (see SqliteKeyValueStoreFile), read
// whole at open and served from memory, one transaction per change.
// While another process holds the file, changes are kept in memory (reads
// give them) and answer false; the keys changed since are written together
// as soon as the file is free, tried by a Director timer at most once a
// second and once more when the store is destroyed at the end of the run.
// A store that could not read its file at open (held by another process for
// the whole wait, unreadable, or damaged and impossible to move aside) runs
// from memory and never writes the file in that run, since every value it
// has came from a default; it says so once on stderr.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "platform/services/SqliteKeyValueStoreFile.h"

namespace platform {

class SqliteKeyValueStore : public KeyValueStore {
public:
    // How long opening waits for a file another process holds.
    static constexpr int kOpenWaitMillis = 5000;

    // Opens (or creates) the store at `path`, waiting up to `openWaitMillis`
    // for a held file; ":memory:" keeps it in memory, where every change
    // counts as stored.
    explicit SqliteKeyValueStore(const std::string& path, int openWaitMillis = kOpenWaitMillis);
    // Tries once more to write the changes still held.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Whether the store read its file at open and so may write it.
    bool isPersistent() const { return m_file.isOpen(); }
    // The name the damaged file was moved to when opening, or empty.
    const std::string& getSetAsidePath() const { return m_file.getSetAsidePath(); }
    // Whether changes are held that the file has not taken yet.
    bool hasHeldChanges() const { return !m_held.empty(); }
    // Writes the held changes in one transaction if the file is free; false
    // when they are still held (the retry timer calls it).
    bool writeHeldChanges();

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
    using Kind = KeyValueEntry::Kind;

    const KeyValueEntry* find(const std::string& key) const;
    // Applies a change of `key` (a removal without `entry`) and writes it;
    // whether it is durable.
    bool change(const std::string& key, std::optional<KeyValueEntry> entry);
    void scheduleRetry();
    void reportUnreadable(SqliteFileState state) const;

    // A set on the main thread waits no longer than this for another
    // process's lock: the frame must go on; the timer tries again.
    static constexpr int kBusyTimeoutMillis = 10;
    // The last try, at the end of the run, may wait a little longer.
    static constexpr int kExitBusyTimeoutMillis = 250;
    static constexpr float kRetrySeconds = 1.f;

    // The file's path; empty for a store asked to live in memory.
    std::string m_path;
    SqliteKeyValueStoreFile m_file;
    KeyValueEntries m_entries;
    // Keys changed in memory that the file has not taken yet.
    std::set<std::string> m_held;
};

}  // namespace platform
