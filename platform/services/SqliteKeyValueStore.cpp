#include "platform/services/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include "platform/base/Clock.h"
#include "platform/services/SqliteFileHealth.h"

namespace platform {

// One row's value in all three readings at once; each getter picks the field it needs.
struct SqliteKeyValueStore::Stored {
    std::int64_t integer = 0;
    double number = 0.0;
    std::string text;
};

namespace {

// A statement finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        // A null db or failed prepare leaves the statement null, so callers test it before use.
        // With no connection at all, reads then give defaults and changes report false.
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

// Binds the key as parameter 1, so each statement that uses it must keep the key at ?1. SQLite
// never treats a blob and a text as equal, even with the same bytes, so lookups must bind keys as
// blobs just as the writes do. SQLITE_TRANSIENT makes SQLite take its own copy.
bool bindKey(sqlite3_stmt* statement, const std::string& key)
{
    return sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// The value column has no declared type, so SQLite keeps integers, reals and blobs as they were
// bound. The primary key is what lets INSERT OR REPLACE overwrite the old row of a key.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path)
{
    if (path != ":memory:") {
        // Set only for a store meant to have a file; afterChange takes an empty m_path to mean
        // that memory is enough.
        m_path = path;
        m_db = openFile(path, kOpenAttempts);
        m_persistent = m_db != nullptr;
        // Taken after the open, which may have waited for locks, so the pause before the next try
        // starts here.
        m_lastFileTryMicros = Clock::nowMicros();
    }
    if (!m_db) {
        m_db = openMemory();
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    close();
}

void SqliteKeyValueStore::close()
{
    // The v2 close accepts null and puts off the real close until open statements are finalized.
    // This matters in deleteValueForKey, whose statement on the old connection is still alive when
    // takeFile closes it.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3* SqliteKeyValueStore::openMemory()
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        prepareSchema(db) != SqliteFileState::Healthy) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

// Each pass opens the file and lets prepareSchema judge it; only a healthy connection is returned,
// and the caller then owns it. With attempts at 1 and a damaged file, the first pass moves the
// file away and raises attempts to 2, and the second pass creates a new one. If that one is judged
// damaged too, the result is null.
sqlite3* SqliteKeyValueStore::openFile(const std::string& path, int attempts)
{
    bool setAsideOnce = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        SqliteFileState state = code == SQLITE_OK ? prepareSchema(db) : SqliteFileHealth::stateOfCode(code);
        if (state == SqliteFileState::Healthy) {
            return db;
        }
        // SQLite usually hands out a connection even when opening fails, so it is closed on this
        // path too. It also has to be closed before the file is renamed.
        sqlite3_close_v2(db);
        // Only SQLite's own verdict on an existing file sets it aside, once; a
        // busy or locked file is tried again and then left alone.
        if (state == SqliteFileState::Damaged) {
            if (setAsideOnce || !SqliteFileHealth::exists(path)) {
                return nullptr;
            }
            m_setAsidePath = SqliteFileHealth::setAside(path);
            if (m_setAsidePath.empty()) {
                return nullptr;
            }
            setAsideOnce = true;
            ++attempts;  // the fresh file gets a try of its own
        }
    }
    return nullptr;
}

// Expects the change to be already made in m_db. A failed change is not recorded, so it leaves no
// trace to carry over to the file.
bool SqliteKeyValueStore::afterChange(const std::string& key, bool changed, bool deleted)
{
    if (!changed) {
        return false;
    }
    if (m_persistent || m_path.empty()) {
        return true;
    }
    if (deleted) {
        // Memory does not hold what the file holds, so the removal must be remembered or the
        // file's old row would come back.
        m_deletedOffFile.insert(key);
    } else {
        // A key set again must leave the set, because copyChangesTo removes after it inserts.
        // Delete "a", then set it to 1: without this erase the new row would be copied and then
        // deleted.
        m_deletedOffFile.erase(key);
    }
    // The change just made is already in memory, so a successful copy includes it and true holds
    // for it as well.
    return takeFile();
}

bool SqliteKeyValueStore::takeFile()
{
    const std::int64_t now = Clock::nowMicros();
    // With the last try at 5000000, a change at 5400000 is refused and one at 6000000 goes ahead.
    // If the clock was set back and now lies before the last try, the file is tried at once
    // instead of waiting for the clock to catch up.
    if (now >= m_lastFileTryMicros && now - m_lastFileTryMicros < kFileRetryMicros) {
        return false;
    }
    m_lastFileTryMicros = now;
    sqlite3* file = openFile(m_path, 1);
    if (!file) {
        return false;
    }
    // The memory connection stays in use until the copy is committed, so a failure here loses
    // nothing and a later change can try again.
    if (!copyChangesTo(file)) {
        sqlite3_close_v2(file);
        return false;
    }
    close();
    m_db = file;
    m_persistent = true;
    m_deletedOffFile.clear();
    return true;
}

// Copies rows and removals as one transaction: either the file gets all of them or the rollback
// leaves it as it was. Keys in the file that were not touched meanwhile keep their values.
bool SqliteKeyValueStore::copyChangesTo(sqlite3* file)
{
    // IMMEDIATE takes the write lock up front, so a busy file is noticed here and not halfway
    // through the copy.
    if (sqlite3_exec(file, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    bool copied = false;
    {
        // Everything in memory was set while off the file.
        Statement rows(m_db, "SELECT key, type, value FROM kv");
        Statement insert(file, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
        Statement remove(file, "DELETE FROM kv WHERE key = ?1");
        // Once copied turns false, the && chains skip the remaining work, and the end of the
        // function rolls back.
        copied = rows && insert && remove;
        int step = SQLITE_DONE;
        while (copied && (step = sqlite3_step(rows.get())) == SQLITE_ROW) {
            for (int column = 0; column < 3; ++column) {
                // Binding the column's value directly keeps its storage type, so a real stays a
                // real and a blob a blob.
                copied = copied &&
                         sqlite3_bind_value(insert.get(), column + 1, sqlite3_column_value(rows.get(), column)) ==
                             SQLITE_OK;
            }
            copied = copied && sqlite3_step(insert.get()) == SQLITE_DONE;
            // A stepped statement must be reset before it takes new bindings for the next row.
            sqlite3_reset(insert.get());
        }
        // The loop also ends when reading fails; only SQLITE_DONE proves that all rows were seen.
        copied = copied && step == SQLITE_DONE;
        for (const std::string& key : m_deletedOffFile) {
            copied = copied && bindKey(remove.get(), key) && sqlite3_step(remove.get()) == SQLITE_DONE;
            sqlite3_reset(remove.get());
        }
    }
    // The inner scope has finalized the three statements by now, so none is still open at the
    // commit, at the rollback or when the caller closes the file.
    if (copied && sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Makes a fresh connection ready and judges it; the order counts, as the timeout must be in force
// before the first statement that may meet a lock.
SqliteFileState SqliteKeyValueStore::prepareSchema(sqlite3* db)
{
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Each set is its own transaction, synced before the call returns.
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    // Fails on a file that is not a database at all.
    Statement tables(db, "SELECT count(*), count(CASE WHEN name = 'kv' THEN 1 END) FROM sqlite_master WHERE type = 'table'");
    if (!tables) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    int step = sqlite3_step(tables.get());
    if (step != SQLITE_ROW) {
        return SqliteFileHealth::stateOfCode(step);
    }
    int tableCount = sqlite3_column_int(tables.get(), 0);
    int kvCount = sqlite3_column_int(tables.get(), 1);
    // The second count sees only tables named kv. Counts of 0 and 0 mean a new file, which gets
    // the schema below; 2 and 0 mean tables that are not ours; 1 and 1 go on to the column check.
    if (tableCount > 0 && kvCount == 0) {
        return SqliteFileState::Damaged;  // another program's database
    }
    if (tableCount == 0 && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return SqliteFileHealth::stateOfCode(sqlite3_errcode(db));
    }
    // Preparing is enough to make SQLite resolve the column names, so the statement is never
    // stepped.
    Statement shape(db, "SELECT key, type, value FROM kv LIMIT 0");
    if (!shape) {
        // A table named kv without these columns is not our store.
        const int code = sqlite3_errcode(db);
        // A missing column gives the plain SQLITE_ERROR; other codes, such as busy, say nothing
        // about the shape and are mapped as usual.
        return code == SQLITE_ERROR ? SqliteFileState::Damaged : SqliteFileHealth::stateOfCode(code);
    }
    return SqliteFileHealth::quickCheck(db);
}

// Ignores the stored type and lets SQLite convert: an integer 7 reads as the text "7", and a real
// 2.9 reads as the integer 2. On false, out is untouched.
bool SqliteKeyValueStore::read(const std::string& key, Stored& out)
{
    Statement statement(m_db, "SELECT value FROM kv WHERE key = ?1");
    if (!statement || !bindKey(statement.get(), key) || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return false;
    }
    sqlite3_stmt* row = statement.get();
    out.integer = sqlite3_column_int64(row, 0);
    out.number = sqlite3_column_double(row, 0);
    const void* bytes = sqlite3_column_blob(row, 0);
    int size = sqlite3_column_bytes(row, 0);
    // SQLite returns null for a zero-length blob, so an empty text needs a valid pointer here.
    out.text.assign(static_cast<const char*>(bytes ? bytes : ""), static_cast<std::size_t>(size));
    return true;
}

// Only one of the two numbers is stored: number for Float and Double, integer for the other kinds.
bool SqliteKeyValueStore::writeNumber(const std::string& key, Kind kind, double number, std::int64_t integer)
{
    Statement statement(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
    if (!statement || !bindKey(statement.get(), key)) {
        return false;
    }
    sqlite3_stmt* row = statement.get();
    // If this bind failed, type would stay NULL and the NOT NULL column would make the step fail.
    sqlite3_bind_int(row, 2, static_cast<int>(kind));
    bool isReal = kind == Kind::Float || kind == Kind::Double;
    int bound = isReal ? sqlite3_bind_double(row, 3, number) : sqlite3_bind_int64(row, 3, integer);
    return bound == SQLITE_OK && sqlite3_step(row) == SQLITE_DONE;
}

bool SqliteKeyValueStore::writeText(const std::string& key, const std::string& text)
{
    Statement statement(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
    if (!statement || !bindKey(statement.get(), key)) {
        return false;
    }
    sqlite3_stmt* row = statement.get();
    sqlite3_bind_int(row, 2, static_cast<int>(Kind::Text));
    // An empty text is a zero-length blob, not NULL.
    int bound = sqlite3_bind_blob(row, 3, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
    return bound == SQLITE_OK && sqlite3_step(row) == SQLITE_DONE;
}

bool SqliteKeyValueStore::getBoolForKey(const std::string& key, bool defaultValue)
{
    Stored stored;
    return read(key, stored) ? stored.integer != 0 : defaultValue;
}

std::int32_t SqliteKeyValueStore::getIntegerForKey(const std::string& key, std::int32_t defaultValue)
{
    Stored stored;
    return read(key, stored) ? static_cast<std::int32_t>(stored.integer) : defaultValue;
}

float SqliteKeyValueStore::getFloatForKey(const std::string& key, float defaultValue)
{
    Stored stored;
    return read(key, stored) ? static_cast<float>(stored.number) : defaultValue;
}

double SqliteKeyValueStore::getDoubleForKey(const std::string& key, double defaultValue)
{
    Stored stored;
    return read(key, stored) ? stored.number : defaultValue;
}

std::string SqliteKeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    Stored stored;
    return read(key, stored) ? stored.text : defaultValue;
}

bool SqliteKeyValueStore::setBoolForKey(const std::string& key, bool value)
{
    return afterChange(key, writeNumber(key, Kind::Bool, value ? 1.0 : 0.0, value ? 1 : 0), false);
}

bool SqliteKeyValueStore::setIntegerForKey(const std::string& key, std::int32_t value)
{
    return afterChange(key, writeNumber(key, Kind::Integer, value, value), false);
}

bool SqliteKeyValueStore::setFloatForKey(const std::string& key, float value)
{
    // A float widens to double exactly, so getFloatForKey gets the same value back.
    return afterChange(key, writeNumber(key, Kind::Float, value, 0), false);
}

bool SqliteKeyValueStore::setDoubleForKey(const std::string& key, double value)
{
    return afterChange(key, writeNumber(key, Kind::Double, value, 0), false);
}

bool SqliteKeyValueStore::setStringForKey(const std::string& key, const std::string& value)
{
    return afterChange(key, writeText(key, value), false);
}

// Asks only whether a row exists, so a stored 0, false or empty text counts as present.
bool SqliteKeyValueStore::hasKey(const std::string& key)
{
    Stored stored;
    return read(key, stored);
}

bool SqliteKeyValueStore::deleteValueForKey(const std::string& key)
{
    Statement statement(m_db, "DELETE FROM kv WHERE key = ?1");
    // Deleting a key that has no row also ends in SQLITE_DONE. Off the file this is needed, since
    // the key may exist only there.
    const bool deleted = statement && bindKey(statement.get(), key) && sqlite3_step(statement.get()) == SQLITE_DONE;
    return afterChange(key, deleted, true);
}

}  // namespace platform
