/*
 * Opens, checks, reads and writes the SQLite file behind the key-value store. open() repeats
 * tryOpen() until the file is healthy, the wait is over or the failure is final; a try runs
 * prepareSchema(), which ends in a quick check, and then readAll(). The connection is kept in m_db
 * only after all of these succeed, and write() refuses to run without it. Entries hold the
 * integer, real and text forms of a value at once, built to match what SQLite's column conversions
 * give back later.
 */
#include "platform/services/SqliteKeyValueStoreFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sqlite3.h>
#include <thread>

namespace platform {

namespace {

// A statement finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        // A null db or a failed prepare leaves the statement null, which operator bool reports;
        // finalizing null is a no-op, so the destructor needs no test.
        if (db && sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

bool bindKey(sqlite3_stmt* statement, const std::string& key)
{
    // Bound as a blob with its length, so a key may contain zero bytes; SQLITE_TRANSIENT makes
    // SQLite take its own copy.
    return sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool insertEntry(sqlite3_stmt* insert, const std::string& key, const KeyValueEntry& entry)
{
    using Kind = KeyValueEntry::Kind;
    int bound = bindKey(insert, key) ? sqlite3_bind_int(insert, 2, static_cast<int>(entry.kind)) : SQLITE_ERROR;
    if (bound == SQLITE_OK) {
        if (entry.kind == Kind::Text) {
            // An empty text is a zero-length blob, not NULL.
            bound = sqlite3_bind_blob(insert, 3, entry.text.empty() ? "" : entry.text.data(),
                                      static_cast<int>(entry.text.size()), SQLITE_TRANSIENT);
        } else if (entry.kind == Kind::Float || entry.kind == Kind::Double) {
            bound = sqlite3_bind_double(insert, 3, entry.number);
        } else {
            bound = sqlite3_bind_int64(insert, 3, entry.integer);
        }
    }
    const bool done = bound == SQLITE_OK && sqlite3_step(insert) == SQLITE_DONE;
    // A stepped statement must be reset before it can be bound again for the next key, also after
    // a failure.
    sqlite3_reset(insert);
    return done;
}

bool removeKey(sqlite3_stmt* remove, const std::string& key)
{
    // A DELETE that matches no row also ends in SQLITE_DONE, so removing a key the file never had
    // succeeds.
    const bool done = bindKey(remove, key) && sqlite3_step(remove) == SQLITE_DONE;
    sqlite3_reset(remove);
    return done;
}

// SQLite's own conversion of a real to an integer: truncation, clamped.
std::int64_t realToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    // The largest int64 rounds up to 2^63 as a double, which no longer fits, so >= has to catch it
    // before the cast; a cast out of range would be undefined.
    if (value >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Between tries of a file another process holds, when SQLite gave up at once.
constexpr auto kLockPoll = std::chrono::milliseconds(10);

}  // namespace

// A value reads back the same whether it was just set or read from the file,
// so each typed read converts as SQLite's column reads do.
KeyValueEntry KeyValueEntry::ofInteger(Kind kind, std::int64_t value)
{
    return KeyValueEntry{kind, value, static_cast<double>(value), std::to_string(value)};
}

KeyValueEntry KeyValueEntry::ofReal(Kind kind, double value)
{
    char text[64] = {};
    // The ! flag keeps a decimal point, as SQLite does for reals: 2.0 becomes "2.0", not "2".
    sqlite3_snprintf(sizeof text, text, "%!.15g", value);
    return KeyValueEntry{kind, realToInteger(value), value, text};
}

KeyValueEntry KeyValueEntry::ofText(const std::string& value)
{
    // Both parsers take the leading number and give 0 without one: "3.7x" has integer 3 and number
    // 3.7, "abc" has 0 and 0.
    return KeyValueEntry{Kind::Text, std::strtoll(value.c_str(), nullptr, 10), std::strtod(value.c_str(), nullptr),
                         value};
}

SqliteKeyValueStoreFile::~SqliteKeyValueStoreFile()
{
    sqlite3_close_v2(m_db);
}

SqliteFileState SqliteKeyValueStoreFile::open(const std::string& path, int lockWaitMillis, KeyValueEntries& entries)
{
    using SteadyClock = std::chrono::steady_clock;
    const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(lockWaitMillis);
    bool setAsideOnce = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        // All tries share one deadline: with 5000 ms allowed and 4200 used, this one may wait up
        // to 800 for a lock. After the deadline the difference is negative and becomes 0.
        const SqliteFileState state = tryOpen(path, std::max<int>(0, static_cast<int>(left.count())), entries);
        if (state == SqliteFileState::Healthy) {
            return state;
        }
        entries.clear();
        // Only SQLite's own verdict on an existing file sets it aside, once;
        // a file another process holds is waited for and then left alone.
        if (state == SqliteFileState::Damaged) {
            if (setAsideOnce || !SqliteFileHealth::exists(path)) {
                return state;
            }
            m_setAsidePath = SqliteFileHealth::setAside(path);
            if (m_setAsidePath.empty()) {
                return state;
            }
            setAsideOnce = true;
            // The path is now free, so the next try creates a new file there; a second damage
            // verdict would end the loop.
            continue;
        }
        if (state != SqliteFileState::Locked || SteadyClock::now() >= deadline) {
            return state;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

SqliteFileState SqliteKeyValueStoreFile::tryOpen(const std::string& path, int busyMillis, KeyValueEntries& entries)
{
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteFileState state = SqliteFileHealth::stateOfCode(code);
    if (state == SqliteFileState::Healthy) {
        sqlite3_busy_timeout(db, busyMillis);
        state = prepareSchema(db);
    }
    if (state == SqliteFileState::Healthy) {
        state = readAll(db, entries);
    }
    if (state != SqliteFileState::Healthy) {
        sqlite3_close_v2(db);
        return state;
    }
    m_db = db;
    return state;
}

SqliteFileState SqliteKeyValueStoreFile::prepareSchema(sqlite3* db)
{
    // Each write is its own transaction, synced before the call returns.
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    // Fails on a file that is not a database at all.
    Statement tables(
        db, "SELECT count(*), count(CASE WHEN name = 'kv' THEN 1 END) FROM sqlite_master WHERE type = 'table'");
    if (!tables) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    const int step = sqlite3_step(tables.get());
    if (step != SQLITE_ROW) {
        return SqliteFileHealth::stateOfCode(step);
    }
    const int tableCount = sqlite3_column_int(tables.get(), 0);
    const int kvCount = sqlite3_column_int(tables.get(), 1);
    // Counts of 0 and 0 mean a new file, which gets the schema below; 3 and 0 is refused; 3 and 1
    // goes on to the column check.
    if (tableCount > 0 && kvCount == 0) {
        return SqliteFileState::Damaged;  // another program's database
    }
    if (tableCount == 0 && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    // Preparing alone resolves the column names, so the query is never stepped.
    Statement shape(db, "SELECT key, type, value FROM kv LIMIT 0");
    if (!shape) {
        // A table named kv without these columns is not our store.
        const int code = sqlite3_errcode(db);
        return code == SQLITE_ERROR ? SqliteFileState::Damaged : SqliteFileHealth::stateOfCode(code);
    }
    return SqliteFileHealth::quickCheck(db);
}

SqliteFileState SqliteKeyValueStoreFile::readAll(sqlite3* db, KeyValueEntries& entries)
{
    entries.clear();
    Statement rows(db, "SELECT key, type, value FROM kv");
    if (!rows) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    int step = SQLITE_DONE;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        const void* keyBytes = sqlite3_column_blob(row, 0);
        // A zero-length blob comes back as a null pointer, hence the empty literal, read with a
        // size of 0.
        std::string key(static_cast<const char*>(keyBytes ? keyBytes : ""),
                        static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        KeyValueEntry entry;
        entry.kind = static_cast<KeyValueEntry::Kind>(sqlite3_column_int(row, 1));
        entry.integer = sqlite3_column_int64(row, 2);
        entry.number = sqlite3_column_double(row, 2);
        // For a number this yields its text form, the same text ofInteger() and ofReal() build;
        // the byte count is asked for afterwards so that it measures that form.
        const void* bytes = sqlite3_column_blob(row, 2);
        entry.text.assign(static_cast<const char*>(bytes ? bytes : ""),
                          static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        entries[std::move(key)] = std::move(entry);
    }
    return SqliteFileHealth::stateOfCode(step);
}

void SqliteKeyValueStoreFile::setBusyTimeout(int millis)
{
    sqlite3_busy_timeout(m_db, millis);
}

bool SqliteKeyValueStoreFile::write(const std::set<std::string>& keys, const KeyValueEntries& entries)
{
    // IMMEDIATE takes the write lock at the start, so a file held elsewhere is noticed here, after
    // at most the busy timeout, before anything is changed.
    if (!m_db || sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    // The block below finalizes both statements before the transaction is ended.
    bool written = false;
    {
        Statement insert(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
        Statement remove(m_db, "DELETE FROM kv WHERE key = ?1");
        written = insert && remove;
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            // A key without an entry was removed in memory. After the first failure the remaining
            // keys are skipped, since the whole transaction is rolled back.
            written = written && (entry == entries.end() ? removeKey(remove.get(), key)
                                                         : insertEntry(insert.get(), key, entry->second));
        }
    }
    if (written && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    // Needed after a failed COMMIT too: a transaction left open would make the next BEGIN fail.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace platform
