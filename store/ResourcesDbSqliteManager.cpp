/*
 * Reads the resource database in two ways: searchData gathers whole rows through a callback, while
 * searchCount takes one number from a result table. That table stays in a member until the next
 * count or the destructor frees it; closing the connection does not. Both need openSqliteDatebase
 * first, and searchData leaves the result code alone.
 */
#include "store/ResourcesDbSqliteManager.h"

#include <sqlite3.h>

#include <cstdlib>

#include "store/SqliteFile.h"

namespace {

constexpr const char* kDatabaseName = "tobru.db";

}  // namespace

int searchDataCallback_2(void* rows, int columnCount, char** values, char** columnNames)
{
    return searchDataCallback1(rows, columnCount, values, columnNames);
}

ResourcesDbSqliteManager::~ResourcesDbSqliteManager()
{
    freeResultTable();
    closeDataBase();
}

bool ResourcesDbSqliteManager::openSqliteDatebase()
{
    // Read-only and without SQLITE_OPEN_CREATE: an empty file here would stop
    // the loading screen from ever copying the real one.
    m_resultCode = SqliteFile::open(kDatabaseName, SQLITE_OPEN_READONLY, m_db);
    return m_resultCode == SQLITE_OK;
}

void ResourcesDbSqliteManager::closeDataBase()
{
    SqliteFile::close(m_db);
}

std::vector<SqliteRow> ResourcesDbSqliteManager::searchData(std::string sql)
{
    std::vector<SqliteRow> rows;
    if (m_db)
        sqlite3_exec(m_db, sql.c_str(), searchDataCallback_2, &rows, nullptr);
    return rows;
}

int ResourcesDbSqliteManager::searchCount(std::string sql)
{
    freeResultTable();
    if (!m_db) {
        m_resultCode = SQLITE_MISUSE;
        return -1;
    }
    int rowCount = 0;
    int columnCount = 0;
    m_resultCode = sqlite3_get_table(m_db, sql.c_str(), &m_resultTable, &rowCount, &columnCount, nullptr);
    // A query can succeed without a row, and then there is no cell to read. With one column and
    // one row, entry 0 is the name and entry 1 the cell.
    if (m_resultCode != SQLITE_OK || rowCount < 1 || columnCount < 1)
        return -1;
    // The first columnCount entries are the column names; the first cell follows.
    const char* cell = m_resultTable[columnCount];
    // Text that does not begin with a number counts as 0, not -1.
    return cell ? std::atoi(cell) : -1;
}

void ResourcesDbSqliteManager::freeResultTable()
{
    if (m_resultTable) {
        sqlite3_free_table(m_resultTable);
        m_resultTable = nullptr;
    }
}
