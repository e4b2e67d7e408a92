/*
 * Opens a small word database through the manager and checks that it only reads: an absent file is
 * not created and an insert changes nothing. The database is made beforehand with plain SQLite
 * calls, because the manager cannot make one itself. Failures come back as values, an empty list
 * from searchData and -1 from searchCount.
 */
#include "store/ResourcesDbSqliteManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

class ResourcesDbTest : public testsupport::ServicesFixture {
protected:
    std::string dbPath() const { return m_dir.file("tobru.db"); }
    void makeDatabase(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_F(ResourcesDbTest, MissingCopyIsNotCreated)
{
    ResourcesDbSqliteManager db;
    EXPECT_FALSE(db.openSqliteDatebase());
    EXPECT_FALSE(fs::exists(dbPath()));  // the later copy must still find no file
    EXPECT_TRUE(db.searchData("select 1").empty());
    EXPECT_EQ(db.searchCount("select 1"), -1);
}

TEST_F(ResourcesDbTest, ReadsRowsAndCountsAndNeverWrites)
{
    makeDatabase(
        "create table words(id integer primary key, hanzi text, pinyin text);"
        "insert into words values(1,'大','dà');insert into words values(2,'小',NULL);");
    ResourcesDbSqliteManager db;
    ASSERT_TRUE(db.openSqliteDatebase());
    auto rows = db.searchData("select * from words order by id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["hanzi"], "大");
    EXPECT_EQ(rows[0]["pinyin"], "dà");
    EXPECT_EQ(rows[1]["pinyin"], "");  // NULL cell

    // searchCount returns the first cell of the first row, not the number of rows: the second
    // query matches one row but gives its id, 2. A failing statement, an empty result and a NULL
    // cell all give -1.
    const std::pair<const char*, int> counts[] = {
        {"select count(*) from words", 2},
        {"select id from words where id=2", 2},
        {"select count(*) from missing", -1},
        {"select id from words where id=9", -1},
        {"select NULL", -1},
    };
    for (const auto& [sql, expected] : counts)
        EXPECT_EQ(db.searchCount(sql), expected) << sql;

    // The insert goes in through the query method, and the count of 2 afterwards shows that the
    // file was not changed by it.
    db.searchData("insert into words values(3,'中','zhōng')");
    EXPECT_EQ(db.searchCount("select count(*) from words"), 2);
    db.closeDataBase();
}

}  // namespace
