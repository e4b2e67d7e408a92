#pragma once
// The user-record database "user_record.db3" in the writable folder: one table
// of saved tracings per study module. A user opens it, runs one operation and
// closes it again; every operation needs the store open and reports failure
// as false (or an empty list / -1). Values always go in as bound parameters.

#include <functional>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One result row: column name to the cell's text (NULL reads as "").
using SqliteRow = std::map<std::string, std::string>;

// Decimal text of a signed integer ("-3", "0", "12").
std::string changeIntToString(int value);

// Row callback of searchData: appends one row to the std::vector<SqliteRow>
// behind `rows`; a NULL cell gives "", a repeated column name keeps its first
// value. Always returns 0.
int searchDataCallback1(void* rows, int columnCount, char** values, char** columnNames);

class SqliteManager {
public:
    SqliteManager() = default;
    // Closes a connection a user left open.
    ~SqliteManager();
    SqliteManager(const SqliteManager&) = delete;
    SqliteManager& operator=(const SqliteManager&) = delete;

    // The database's file name in the writable folder.
    static constexpr const char* kDatabaseName = "user_record.db3";

    // Opens (creating when absent) the database after a quick check: a damaged
    // file is set aside and a fresh one begins; false (a locked file included)
    // leaves nothing open.
    bool openOrCreateSqliteDatebase();
    // Closes the connection; harmless when closed.
    void closeDataBase();
    // Whether a connection is open.
    bool isOpen() const { return m_db != nullptr; }
    // SQLite's code of the last open, create, insert, delete or last-id read.
    int getResultCode() const { return m_resultCode; }

    // Word-card tables: create (if not exists), insert (card number, character
    // number, title, path), delete by id. False when closed or SQLite fails.
    bool createTable_font_game617();
    bool insertTable_font_game617(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game617(int id);
    bool createTable_font_game618();
    bool insertTable_font_game618(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game618(int id);
    bool createTable_font_game619();
    bool insertTable_font_game619(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game619(int id);
    bool createTable_font_game620();
    bool insertTable_font_game620(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game620(int id);
    bool createTable_font_game621();
    bool insertTable_font_game621(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game621(int id);
    bool createTable_font_game622();
    bool insertTable_font_game622(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game622(int id);
    bool createTable_font_game623();
    bool insertTable_font_game623(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game623(int id);
    bool createTable_font_game625();
    bool insertTable_font_game625(int itemNo, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game625(int id);
    // Pinyin table: as above with the pinyin group in place of the card number.
    bool createTable_font_game404();
    bool insertTable_font_game404(int fontType, int fontIndex, std::string title, std::string path);
    bool deleteTable_font_game404(int id);

    // Spare tables t_record and t_font: create, insert; false on failure.
    bool createTable_record();
    bool createTable_font();
    bool insertRecord(std::string recordName, int typeId);
    bool insertFont(int recordId, int fontIndex, std::string path);
    // Id of the last row inserted through the open connection; -1 when closed
    // or when nothing was inserted through it.
    int getRecordLastId();

    // Runs a query and returns its rows in order (those gathered before a
    // failure; empty when closed or the statement does not compile).
    std::vector<SqliteRow> searchData(std::string sql);
    // Whether `table` is one of the saved-tracing tables (the eight word-card
    // tables and the pinyin table).
    static bool isSavedTracingTable(const std::string& table);
    // The row of the saved tracing at `path` in `table` (created when absent),
    // written in one transaction unless a row of that table already lists
    // `path`; true when such a row is there afterwards. False when closed,
    // when `table` is no saved-tracing table or when SQLite fails.
    bool recordSavedTracing(const std::string& table, int first, int second, const std::string& title,
                            const std::string& path);

private:
    bool runStatement(const std::string& sql);
    bool createFontTable(const char* table, const char* firstColumn);
    bool insertFontRow(const char* table, int first, int fontIndex, const std::string& title, const std::string& path);
    bool deleteFontRow(const char* table, int id);
    // Prepares `sql`, lets `bind` bind its parameters, runs it to the end
    // handing each result row to `onRow`; true only when it ran to its end.
    bool runBound(const std::string& sql, const std::function<bool(sqlite3_stmt*)>& bind,
                  const std::function<void(sqlite3_stmt*)>& onRow = nullptr);

    sqlite3* m_db = nullptr;
    int m_resultCode = 0;
};
