/*
 * Keeps the user's records in SQLite, with the create, insert and delete methods as thin wrappers
 * that build the SQL text and leave preparing, binding, stepping and finalizing to runBound. Table
 * and column names are joined into that text, while values are bound. runBound also sets
 * m_resultCode, which is how a caller learns why an operation gave false. recordSavedTracing
 * strings several of these steps into one transaction; searchData goes through sqlite3_exec
 * instead and leaves m_resultCode alone.
 */
#include "store/SqliteManager.h"

#include <sqlite3.h>

#include <sstream>

#include "store/SqliteFile.h"

namespace {

// The bind step of a statement without parameters.
bool noParameters(sqlite3_stmt*)
{
    return true;
}

// The saved-tracing tables and the column of each row's first number.
struct SavedTracingTable {
    const char* name;
    const char* firstColumn;
};
// A table name cannot be a bound parameter, so recordSavedTracing joins a name into its SQL only
// when it is listed here. A new saved-tracing table needs an entry, or its notes are neither
// written nor read by PendingSave.
constexpr SavedTracingTable kSavedTracingTables[] = {
    {"t_font_game617", "item_no"}, {"t_font_game618", "item_no"}, {"t_font_game619", "item_no"},
    {"t_font_game620", "item_no"}, {"t_font_game621", "item_no"}, {"t_font_game622", "item_no"},
    {"t_font_game623", "item_no"}, {"t_font_game625", "item_no"}, {"t_font_game404", "font_type"},
};

// The first column of the saved-tracing table `table`; null for any other name.
const char* savedTracingFirstColumn(const std::string& table)
{
    for (const SavedTracingTable& known : kSavedTracingTables) {
        if (table == known.name)
            return known.firstColumn;
    }
    return nullptr;
}

}  // namespace

std::string changeIntToString(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

int searchDataCallback1(void* rows, int columnCount, char** values, char** columnNames)
{
    SqliteRow row;
    for (int i = 0; i < columnCount; ++i) {
        const char* name = columnNames && columnNames[i] ? columnNames[i] : "";
        const char* value = values && values[i] ? values[i] : "";
        row.emplace(name, value);  // keeps the first of a repeated name
    }
    // The pointer arrives untyped through sqlite3_exec, so the caller must pass the address of a
    // std::vector<SqliteRow>, as searchData does.
    static_cast<std::vector<SqliteRow>*>(rows)->push_back(std::move(row));
    // Any other value would make sqlite3_exec stop after this row.
    return 0;
}

SqliteManager::~SqliteManager()
{
    closeDataBase();
}

bool SqliteManager::openOrCreateSqliteDatebase()
{
    m_resultCode = SqliteFile::openChecked(kDatabaseName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, m_db);
    return m_resultCode == SQLITE_OK;
}

void SqliteManager::closeDataBase()
{
    SqliteFile::close(m_db);
}

bool SqliteManager::runStatement(const std::string& sql)
{
    // runBound calls its bind step without testing it, and an empty std::function would throw, so
    // a step that binds nothing is passed.
    return runBound(sql, noParameters);
}

bool SqliteManager::runBound(const std::string& sql, const std::function<bool(sqlite3_stmt*)>& bind,
                             const std::function<void(sqlite3_stmt*)>& onRow)
{
    if (!m_db) {
        // No SQLite call is made here, so the code is set by hand; otherwise getResultCode would
        // still show the previous operation.
        m_resultCode = SQLITE_MISUSE;
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    m_resultCode = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
    if (m_resultCode != SQLITE_OK) {
        // After a failed prepare the pointer is null, which sqlite3_finalize accepts as a no-op.
        sqlite3_finalize(statement);
        return false;
    }
    if (!bind(statement)) {
        // The code is read before finalizing, while the failed bind is still the connection's
        // latest call.
        m_resultCode = sqlite3_errcode(m_db);
        sqlite3_finalize(statement);
        return false;
    }
    int step = sqlite3_step(statement);
    for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
        if (onRow)
            onRow(statement);
    }
    // For a statement whose last step failed, sqlite3_finalize returns that step's error, so it
    // serves as the result as well as the clean-up. The statement is released on each way out,
    // since an unfinalized one would keep the connection from closing.
    m_resultCode = sqlite3_finalize(statement);
    // Covers a step that ended without SQLITE_DONE while finalize has no error to report; the
    // step's own code then stands.
    if (step != SQLITE_DONE && m_resultCode == SQLITE_OK)
        m_resultCode = step;
    return m_resultCode == SQLITE_OK;
}

// For 617 this creates the columns id, item_no, font_index, font_title, file_path. insertFontRow
// fills them by position, so the order here and the order of its placeholders must change
// together.
bool SqliteManager::createFontTable(const char* table, const char* firstColumn)
{
    return runStatement(std::string("create table if not exists ") + table + "(id integer primary key autoincrement," +
                        firstColumn + " integer,font_index integer,font_title text,file_path text)");
}

bool SqliteManager::insertFontRow(const char* table, int first, int fontIndex, const std::string& title,
                                  const std::string& path)
{
    // NULL for the id lets SQLite assign the next one. Parameters count from 1, so 1 to 4 are the
    // columns after id. SQLITE_TRANSIENT has SQLite copy the text during the bind.
    return runBound(std::string("insert into ") + table + " values(NULL,?,?,?,?)", [&](sqlite3_stmt* s) {
        return sqlite3_bind_int(s, 1, first) == SQLITE_OK && sqlite3_bind_int(s, 2, fontIndex) == SQLITE_OK &&
               sqlite3_bind_text(s, 3, title.c_str(), int(title.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
               sqlite3_bind_text(s, 4, path.c_str(), int(path.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    });
}

// An id that no row has still gives true: the statement runs to its end and deletes nothing.
bool SqliteManager::deleteFontRow(const char* table, int id)
{
    return runBound(std::string("delete from ") + table + " where id=?",
                    [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 1, id) == SQLITE_OK; });
}

// #number makes the digits text and ##number joins them to the method name, so 617 yields
// createTable_font_game617 working on "t_font_game617". The column name item_no must match the
// table's entry in kSavedTracingTables, because recordSavedTracing creates the same table from
// that entry.
#define QUMFEN_WORD_CARD_TABLE(number)                                                                                \
    bool SqliteManager::createTable_font_game##number()                                                               \
    {                                                                                                                 \
        return createFontTable("t_font_game" #number, "item_no");                                                     \
    }                                                                                                                 \
    bool SqliteManager::insertTable_font_game##number(int itemNo, int fontIndex, std::string title, std::string path) \
    {                                                                                                                 \
        return insertFontRow("t_font_game" #number, itemNo, fontIndex, title, path);                                  \
    }                                                                                                                 \
    bool SqliteManager::deleteTable_font_game##number(int id)                                                         \
    {                                                                                                                 \
        return deleteFontRow("t_font_game" #number, id);                                                              \
    }

QUMFEN_WORD_CARD_TABLE(617)
QUMFEN_WORD_CARD_TABLE(618)
QUMFEN_WORD_CARD_TABLE(619)
QUMFEN_WORD_CARD_TABLE(620)
QUMFEN_WORD_CARD_TABLE(621)
QUMFEN_WORD_CARD_TABLE(622)
QUMFEN_WORD_CARD_TABLE(623)
QUMFEN_WORD_CARD_TABLE(625)

#undef QUMFEN_WORD_CARD_TABLE

bool SqliteManager::createTable_font_game404()
{
    // Written out by hand because its first number is stored in font_type, not in item_no.
    return createFontTable("t_font_game404", "font_type");
}

bool SqliteManager::insertTable_font_game404(int fontType, int fontIndex, std::string title, std::string path)
{
    return insertFontRow("t_font_game404", fontType, fontIndex, title, path);
}

bool SqliteManager::deleteTable_font_game404(int id)
{
    return deleteFontRow("t_font_game404", id);
}

bool SqliteManager::createTable_record()
{
    return runStatement(
        "create table if not exists t_record(id integer primary key autoincrement,record_name text ,type_id integer)");
}

bool SqliteManager::createTable_font()
{
    return runStatement(
        "create table if not exists t_font(id integer primary key autoincrement,record_id "
        "integer,font_index integer,file_path text)");
}

bool SqliteManager::insertRecord(std::string recordName, int typeId)
{
    // Filled by position, so the binds follow the column order of createTable_record: name first,
    // then type.
    return runBound("insert into t_record values(NULL,?,?)", [&](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 1, recordName.c_str(), int(recordName.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
               sqlite3_bind_int(s, 2, typeId) == SQLITE_OK;
    });
}

bool SqliteManager::insertFont(int recordId, int fontIndex, std::string path)
{
    // The three binds follow the columns of createTable_font after id.
    return runBound("insert into t_font values(NULL,?,?,?)", [&](sqlite3_stmt* s) {
        return sqlite3_bind_int(s, 1, recordId) == SQLITE_OK && sqlite3_bind_int(s, 2, fontIndex) == SQLITE_OK &&
               sqlite3_bind_text(s, 3, path.c_str(), int(path.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    });
}

int SqliteManager::getRecordLastId()
{
    if (!m_db) {
        m_resultCode = SQLITE_MISUSE;
        return -1;
    }
    // sqlite3_last_insert_rowid returns no code of its own, so success is noted here.
    m_resultCode = SQLITE_OK;
    const sqlite3_int64 id = sqlite3_last_insert_rowid(m_db);
    // SQLite gives 0 for a connection that has inserted nothing. The id belongs to the connection,
    // so it must be read before closeDataBase; after a reopen the answer is -1 until the next
    // insert.
    return id > 0 ? int(id) : -1;
}

std::vector<SqliteRow> SqliteManager::searchData(std::string sql)
{
    std::vector<SqliteRow> rows;
    // An SQL error is not passed on: the caller sees just the rows gathered so far, and
    // getResultCode still tells of an earlier operation.
    if (m_db)
        sqlite3_exec(m_db, sql.c_str(), searchDataCallback1, &rows, nullptr);
    return rows;
}

bool SqliteManager::isSavedTracingTable(const std::string& table)
{
    return savedTracingFirstColumn(table) != nullptr;
}

bool SqliteManager::recordSavedTracing(const std::string& table, int first, int second, const std::string& title,
                                       const std::string& path)
{
    // Looked up before any SQL runs, since the table name is joined into the text below.
    const char* firstColumn = savedTracingFirstColumn(table);
    if (!firstColumn) {
        m_resultCode = SQLITE_MISUSE;
        return false;
    }
    // One write transaction: a row that another run wrote for the same
    // picture in the meantime is seen, so a picture never gets two.
    if (!runStatement("begin immediate"))
        return false;
    // Set by the row handler; the query has limit 1 and selects a constant, because only the
    // existence of a row matters.
    bool listed = false;
    // The chain stops at the first failure, so its order counts: the table must exist before the
    // select can compile, and commit comes last. When the path is already listed the insert is
    // skipped, commit still ends the transaction, and the result is true.
    const bool recorded =
        createFontTable(table.c_str(), firstColumn) &&
        runBound(
            "select 1 from " + table + " where file_path=? limit 1",
            [&](sqlite3_stmt* s) {
                return sqlite3_bind_text(s, 1, path.c_str(), int(path.size()), SQLITE_TRANSIENT) == SQLITE_OK;
            },
            [&listed](sqlite3_stmt*) { listed = true; }) &&
        (listed || insertFontRow(table.c_str(), first, second, title, path)) && runStatement("commit");
    // Autocommit is off while the transaction is still open, as after a failed insert or commit;
    // some errors make SQLite roll back by itself, and then nothing is left to undo. sqlite3_exec
    // is used rather than runStatement so that m_resultCode keeps the code of the real failure.
    if (!recorded && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    return recorded;
}
