/*
 * Keeps the user's records in SQLite behind one connection, which the two opening methods set and
 * closeDataBase clears. Creates, inserts, deletes and the path listing go through runBound, which
 * prepares a statement, lets a callback bind its values, steps through the rows and finalizes it;
 * searchData hands its text to sqlite3_exec instead. runBound leaves its outcome in m_resultCode.
 * A table must exist before rows go into it, and a last id can be read only through the connection
 * that inserted the row.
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

// A row handler that appends the first cell's text (NULL as "") to `cells`.
std::function<void(sqlite3_stmt*)> appendFirstCell(std::vector<std::string>& cells)
{
    // Captures the vector by reference, so it must outlive the handler. The text is copied because
    // SQLite's pointer is good only until the next step.
    return [&cells](sqlite3_stmt* row) {
        const unsigned char* text = sqlite3_column_text(row, 0);
        cells.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    };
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

bool SqliteManager::openSetAsideCopy(const std::string& name)
{
    m_resultCode = SqliteFile::open(name.c_str(), SQLITE_OPEN_READONLY, m_db);
    // SQLite reads a file shorter than one page as an empty database; a copy
    // was only set aside for holding something, so that is not a reading of it.
    std::vector<std::string> pages;
    if (m_resultCode != SQLITE_OK || !runBound("pragma page_count", noParameters, appendFirstCell(pages)) ||
        pages.empty() || pages[0] == "0") {
        closeDataBase();
        return false;
    }
    return true;
}

void SqliteManager::closeDataBase()
{
    SqliteFile::close(m_db);
}

bool SqliteManager::runStatement(const std::string& sql)
{
    return runBound(sql, noParameters);
}

bool SqliteManager::runBound(const std::string& sql, const std::function<bool(sqlite3_stmt*)>& bind,
                             const std::function<void(sqlite3_stmt*)>& onRow)
{
    if (!m_db) {
        m_resultCode = SQLITE_MISUSE;
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; anything after its semicolon is ignored.
    m_resultCode = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
    if (m_resultCode != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    if (!bind(statement)) {
        // Read before finalizing, while the code still belongs to the failed bind.
        m_resultCode = sqlite3_errcode(m_db);
        sqlite3_finalize(statement);
        return false;
    }
    int step = sqlite3_step(statement);
    for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
        if (onRow)
            onRow(statement);
    }
    m_resultCode = sqlite3_finalize(statement);
    // Catches a run that did not end in SQLITE_DONE although finalize reports no error. Empty
    // text, for example, compiles to a null statement: stepping it gives SQLITE_MISUSE, finalizing
    // it SQLITE_OK.
    if (step != SQLITE_DONE && m_resultCode == SQLITE_OK)
        m_resultCode = step;
    return m_resultCode == SQLITE_OK;
}

// Names cannot be bound as parameters, so both are pasted into the text and must be constants from
// the code. An existing table is left as it is, so a changed column list does not reach databases
// already on a device.
bool SqliteManager::createFontTable(const char* table, const char* firstColumn)
{
    return runStatement(std::string("create table if not exists ") + table +
                        "(id integer primary key autoincrement," + firstColumn +
                        " integer,font_index integer,font_title text,file_path text)");
}

bool SqliteManager::insertFontRow(const char* table, int first, int fontIndex, const std::string& title,
                                  const std::string& path)
{
    // The values go in by position and must follow the column order of createFontTable; NULL lets
    // SQLite assign the id. Arguments 3 and 5 become item_no 3 and font_index 5.
    return runBound(std::string("insert into ") + table + " values(NULL,?,?,?,?)", [&](sqlite3_stmt* s) {
        // Parameters count from 1. The chain stops at the first bind that fails, so runBound reads
        // that one's code. SQLITE_TRANSIENT makes SQLite take its own copy of the text.
        return sqlite3_bind_int(s, 1, first) == SQLITE_OK && sqlite3_bind_int(s, 2, fontIndex) == SQLITE_OK &&
               sqlite3_bind_text(s, 3, title.c_str(), int(title.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
               sqlite3_bind_text(s, 4, path.c_str(), int(path.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    });
}

// Deleting an id that is not there also returns true, since the statement still runs to its end.
bool SqliteManager::deleteFontRow(const char* table, int id)
{
    return runBound(std::string("delete from ") + table + " where id=?",
                    [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 1, id) == SQLITE_OK; });
}

// Writes the three members of one word-card table: ## builds the method names and # the table
// name, so 617 gives createTable_font_game617 and "t_font_game617". A new number also needs its
// three declarations in the class.
#define QUMFEN_WORD_CARD_TABLE(number)                                                                   \
    bool SqliteManager::createTable_font_game##number()                                                 \
    {                                                                                                    \
        return createFontTable("t_font_game" #number, "item_no");                                        \
    }                                                                                                    \
    bool SqliteManager::insertTable_font_game##number(int itemNo, int fontIndex, std::string title,     \
                                                      std::string path)                                  \
    {                                                                                                    \
        return insertFontRow("t_font_game" #number, itemNo, fontIndex, title, path);                    \
    }                                                                                                    \
    bool SqliteManager::deleteTable_font_game##number(int id)                                           \
    {                                                                                                    \
        return deleteFontRow("t_font_game" #number, id);                                                 \
    }

// The numbers are not continuous: 624 has no table.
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
    return createFontTable("t_font_game404", "font_type");
}

bool SqliteManager::insertTable_font_game404(int fontType, int fontIndex, std::string title, std::string path)
{
    // font_type takes the place item_no has in the word-card tables, so the same insert serves.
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
    return runStatement("create table if not exists t_font(id integer primary key autoincrement,record_id "
                        "integer,font_index integer,file_path text)");
}

bool SqliteManager::insertRecord(std::string recordName, int typeId)
{
    // By position again: the values must keep the column order of createTable_record.
    return runBound("insert into t_record values(NULL,?,?)", [&](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 1, recordName.c_str(), int(recordName.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
               sqlite3_bind_int(s, 2, typeId) == SQLITE_OK;
    });
}

bool SqliteManager::insertFont(int recordId, int fontIndex, std::string path)
{
    return runBound("insert into t_font values(NULL,?,?,?)", [&](sqlite3_stmt* s) {
        return sqlite3_bind_int(s, 1, recordId) == SQLITE_OK && sqlite3_bind_int(s, 2, fontIndex) == SQLITE_OK &&
               sqlite3_bind_text(s, 3, path.c_str(), int(path.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    });
}

// The id comes from the connection's latest insert into whichever table, so read it right after
// the insert concerned and before closing.
int SqliteManager::getRecordLastId()
{
    if (!m_db) {
        m_resultCode = SQLITE_MISUSE;
        return -1;
    }
    // Reading the id yields no code of its own, so an earlier failure is cleared here.
    m_resultCode = SQLITE_OK;
    const sqlite3_int64 id = sqlite3_last_insert_rowid(m_db);
    return id > 0 ? int(id) : -1;
}

std::vector<SqliteRow> SqliteManager::searchData(std::string sql)
{
    std::vector<SqliteRow> rows;
    // The outcome is not stored: an empty list may mean no match or a failure, and getResultCode
    // still speaks of an earlier operation.
    if (m_db)
        sqlite3_exec(m_db, sql.c_str(), searchDataCallback1, &rows, nullptr);
    return rows;
}

bool SqliteManager::listSavedFilePaths(std::vector<std::string>& paths)
{
    // Cleared before the first statement, so a closed store gives an empty list too.
    paths.clear();
    // One read transaction: the tables and their rows are one snapshot.
    if (!runStatement("begin"))
        return false;
    std::vector<std::string> tables;
    // In LIKE a bare underscore matches any character, hence the escapes. The pattern takes in the
    // word-card tables and t_font_game404 but not t_font.
    bool read = runBound(
        "select name from sqlite_master where type='table' and name like 't\\_font\\_game%' escape '\\'",
        noParameters, appendFirstCell(tables));
    for (std::size_t i = 0; read && i < tables.size(); ++i) {
        // Table names come from the database itself and are quoted as identifiers.
        std::string quoted;
        // Doubles each quote inside the name: a"b is written as "a""b".
        for (char c : tables[i])
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        read = runBound("select file_path from \"" + quoted + "\"", noParameters, appendFirstCell(paths));
    }
    read = read && runStatement("commit");
    if (!read) {
        // SQLite ends the transaction itself on some errors, and autocommit is then back on.
        // Calling sqlite3_exec directly keeps the failing step's code in m_resultCode.
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
        // Paths gathered before the failure are dropped, so a caller cannot take a partial list
        // for a full one.
        paths.clear();
    }
    return read;
}
