#pragma once
// Read access to the resource database "tobru.db" that the loading screen
// copies into the writable folder. The file is opened read-only, so a missing
// copy is never replaced by an empty database. Failures give false, an empty
// list or -1.

#include <string>
#include <vector>

#include "store/SqliteManager.h"

// Row callback of ResourcesDbSqliteManager::searchData; same contract as searchDataCallback1.
int searchDataCallback_2(void* rows, int columnCount, char** values, char** columnNames);

class ResourcesDbSqliteManager {
public:
    ResourcesDbSqliteManager() = default;
    // Frees the last counting result and closes a connection left open.
    ~ResourcesDbSqliteManager();
    ResourcesDbSqliteManager(const ResourcesDbSqliteManager&) = delete;
    ResourcesDbSqliteManager& operator=(const ResourcesDbSqliteManager&) = delete;

    // Opens the existing copy read-only; false (nothing created, nothing open) when absent or unreadable.
    bool openSqliteDatebase();
    // Closes the connection; harmless when closed.
    void closeDataBase();
    // SQLite's code of the last open or counting query.
    int getResultCode() const { return m_resultCode; }
    // Rows of a query in order; empty when closed or the statement does not compile.
    std::vector<SqliteRow> searchData(std::string sql);
    // First cell of the first row as an integer; -1 when closed, on failure,
    // with no row or a NULL cell.
    int searchCount(std::string sql);

private:
    void freeResultTable();

    sqlite3* m_db = nullptr;
    int m_resultCode = 0;
    char** m_resultTable = nullptr;
};
