/*
 * Drives the store of saved tracings against a real database file in a scratch folder: creating
 * tables, inserting, listing, deleting, and recording a tracing in one call. Operations need an
 * open store; on a closed one they return false, an empty list or -1. Opening also decides what
 * becomes of a bad file: a damaged one is renamed and replaced by a new store, while a locked one
 * is left in place and the open fails. Several tests use two stores in turn on the same file, so
 * the first must be gone before the file is damaged or locked.
 */
#include "store/SqliteManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ServicesFixture.h"
#include "tests/support/SqliteFiles.h"

namespace {

namespace fs = std::filesystem;

class SqliteManagerTest : public testsupport::ServicesFixture {
protected:
    std::string dbPath() const { return m_dir.file("user_record.db3"); }
};

// One row per saved-tracing table: its operations and its first integer column.
struct TableCase {
    const char* table;
    const char* firstColumn;
    // Pointers to member functions let one test body serve all the tables; they are called on a
    // store as (store.*t.create)().
    bool (SqliteManager::*create)();
    bool (SqliteManager::*insert)(int, int, std::string, std::string);
    bool (SqliteManager::*remove)(int);
};

// #n turns the number into text and ##n joins it to the method names, so WORD_CARD_CASE(617)
// yields "t_font_game617" together with createTable_font_game617, insertTable_font_game617 and
// deleteTable_font_game617.
#define WORD_CARD_CASE(n)                                                                      \
    TableCase                                                                                  \
    {                                                                                          \
        "t_font_game" #n, "item_no", &SqliteManager::createTable_font_game##n,                 \
            &SqliteManager::insertTable_font_game##n, &SqliteManager::deleteTable_font_game##n \
    }

// The last entry is written out because its first column is called font_type, where the macro
// always fills in item_no.
const TableCase kTables[] = {
    WORD_CARD_CASE(617),
    WORD_CARD_CASE(618),
    WORD_CARD_CASE(619),
    WORD_CARD_CASE(620),
    WORD_CARD_CASE(621),
    WORD_CARD_CASE(622),
    WORD_CARD_CASE(623),
    WORD_CARD_CASE(625),
    TableCase{"t_font_game404", "font_type", &SqliteManager::createTable_font_game404,
              &SqliteManager::insertTable_font_game404, &SqliteManager::deleteTable_font_game404},
};

TEST_F(SqliteManagerTest, EveryTableCreatesInsertsListsNewestFirstAndDeletes)
{
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.table);
        // Each round opens the same file again but works on a table of its own, so the ids start
        // at 1 every time.
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        EXPECT_TRUE((store.*t.create)());
        EXPECT_TRUE((store.*t.create)());  // "if not exists": a second create changes nothing
        EXPECT_TRUE((store.*t.insert)(12, 2, "title 1", "/w/image_1_5.png"));
        EXPECT_TRUE((store.*t.insert)(3, 1, "title 2", "/w/image_2_6.png"));
        EXPECT_TRUE((store.*t.insert)(-3, 0, "title 3", "/w/image_3_7.png"));
        const std::string query = std::string("select * from ") + t.table + " order by id desc";

        auto rows = store.searchData(query);
        ASSERT_EQ(rows.size(), 3u);
        // The five columns are id, the table's own first column, font_index, font_title and
        // file_path.
        EXPECT_EQ(rows[0].size(), 5u);
        EXPECT_EQ(rows[0]["id"], "3");
        EXPECT_EQ(rows[0][t.firstColumn], "-3");
        EXPECT_EQ(rows[1]["id"], "2");
        EXPECT_EQ(rows[2]["id"], "1");
        EXPECT_EQ(rows[2][t.firstColumn], "12");
        EXPECT_EQ(rows[2]["font_index"], "2");
        EXPECT_EQ(rows[2]["font_title"], "title 1");
        EXPECT_EQ(rows[2]["file_path"], "/w/image_1_5.png");

        // The row with the highest id is the one removed on purpose: without autoincrement SQLite
        // would give the next row the largest remaining id plus one, which is 3 again.
        EXPECT_TRUE((store.*t.remove)(3));
        EXPECT_TRUE((store.*t.remove)(99));  // no such row: still a success
        EXPECT_TRUE((store.*t.insert)(4, 4, "title 4", "/w/image_4_8.png"));
        rows = store.searchData(query);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]["id"], "4");  // autoincrement never hands out 3 again
        EXPECT_EQ(rows[1]["id"], "2");
        store.closeDataBase();
        EXPECT_FALSE(store.isOpen());
    }
}

TEST_F(SqliteManagerTest, RowsSurviveClosingAndReopening)
{
    // Each use opens, runs one operation and closes, as the scenes do.
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    ASSERT_TRUE(store.createTable_font_game617());
    store.closeDataBase();
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    ASSERT_TRUE(store.insertTable_font_game617(1, 1, "a", "/p.png"));
    store.closeDataBase();
    EXPECT_FALSE(store.isOpen());
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    EXPECT_EQ(store.searchData("select * from t_font_game617 order by id desc").size(), 1u);
    store.closeDataBase();
    EXPECT_FALSE(store.isOpen());
}

TEST_F(SqliteManagerTest, TitlesAndPathsWithQuotesAndChineseAreStoredAsGiven)
{
    // The fourth title would end the value and drop the table if it were pasted into the statement
    // as it stands; it has to come back as ordinary text like the others.
    const std::string titles[] = {"写字记录->2024-1-2 3:4", "it's", "''", "a'); drop table t_font_game617; --",
                                  "拼音 -> 'ā'"};
    const std::string path = "/tmp/it's/图片_1'2.png";
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    ASSERT_TRUE(store.createTable_font_game617());
    ASSERT_TRUE(store.createTable_font_game404());
    for (const std::string& title : titles) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(store.insertTable_font_game617(1, 2, title, path));
        EXPECT_TRUE(store.insertTable_font_game404(3, 4, title, path));
        for (const char* table : {"t_font_game617", "t_font_game404"}) {
            auto rows = store.searchData(std::string("select * from ") + table + " order by id desc");
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows[0]["font_title"], title);
            EXPECT_EQ(rows[0]["file_path"], path);
        }
    }
    // Five titles give five rows, which also shows that the table outlived the title containing a
    // drop statement.
    EXPECT_EQ(store.searchData("select * from t_font_game617").size(), std::size(titles));
    store.closeDataBase();
}

TEST_F(SqliteManagerTest, FailedOpenLeavesNothingOpenAndSkipsTheOperation)
{
    // SQLite creates a database file that does not exist but not the folder it belongs in, so the
    // open has to fail.
    fs::remove_all(m_dir.path());  // the writable folder is gone
    SqliteManager store;
    EXPECT_FALSE(store.openOrCreateSqliteDatebase());
    EXPECT_FALSE(store.isOpen());
    // The code of the failed open can still be read although no connection is left open.
    EXPECT_NE(store.getResultCode(), 0);

    EXPECT_FALSE(store.openOrCreateSqliteDatebase());  // no retry succeeds either
    EXPECT_FALSE(fs::exists(dbPath()));

    // Operations on a closed store fail without touching SQLite.
    EXPECT_FALSE(store.createTable_font_game617());
    EXPECT_FALSE(store.insertTable_font_game617(1, 1, "t", "p"));
    EXPECT_FALSE(store.deleteTable_font_game617(1));
    EXPECT_TRUE(store.searchData("select 1").empty());
    EXPECT_EQ(store.getRecordLastId(), -1);
}

TEST_F(SqliteManagerTest, ADamagedFileIsSetAsideAndSavingGoesOn)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing and therefore convert to this plain function pointer.
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"damaged header",
         [](const std::string& path) {
             // Opening for output alone empties the file first, so none of the old rows are left
             // in it.
             std::ofstream(path, std::ios::binary) << "this is not a database, just some bytes that fill the header";
         }},
        {"one damaged page",
         [](const std::string& path) {
             // Opening for both input and output keeps the contents, so the header stays valid and
             // only the overwritten stretch is damaged.
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // Bytes 4096 to 8191 are overwritten, which is the second page when pages are 4096
             // bytes long.
             file.seekp(4096);
             const std::string garbage(4096, '\xA5');
             file.write(garbage.data(), std::streamsize(garbage.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files of the previous case have to go: the set-aside copy is expected under number
        // 1 again, and the new store must start without old rows.
        fs::remove(dbPath());
        fs::remove(dbPath() + ".damaged-1");
        {
            // The block ends this store's life before its file is damaged.
            SqliteManager store;
            ASSERT_TRUE(store.openOrCreateSqliteDatebase());
            ASSERT_TRUE(store.createTable_font_game617());
            // Fifty titles of 200 characters take more than 10000 bytes, so the garbage written at
            // offset 4096 lands inside the file instead of lengthening it.
            for (int i = 0; i < 50; ++i)
                ASSERT_TRUE(store.insertTable_font_game617(1, i, std::string(200, 't'), "p"));
        }
        c.damage(dbPath());
        // Taken before the next open, so that the comparison at the end shows the renamed file to
        // be the damaged one, neither shortened nor rewritten.
        const auto damagedSize = fs::file_size(dbPath());
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        EXPECT_TRUE(store.createTable_font_game617());
        EXPECT_TRUE(store.insertTable_font_game617(1, 1, "title", "path"));
        // Only the new row is there; the fifty old ones stay behind in the set-aside copy.
        EXPECT_EQ(store.searchData("select * from t_font_game617").size(), 1u);
        store.closeDataBase();
        ASSERT_TRUE(fs::exists(dbPath() + ".damaged-1"));
        EXPECT_EQ(fs::file_size(dbPath() + ".damaged-1"), damagedSize);
    }
}

TEST_F(SqliteManagerTest, ALockedFileIsLeftAloneAndTheOperationSkipped)
{
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        ASSERT_TRUE(store.createTable_font_game617());
        ASSERT_TRUE(store.insertTable_font_game617(1, 1, "kept", "p"));
    }
    // The lock is taken after the block above has ended the first store, and it makes the next
    // open meet a file that is busy but intact.
    testsupport::ExclusiveLock lock(dbPath());
    ASSERT_TRUE(lock.held());
    SqliteManager store;
    EXPECT_FALSE(store.openOrCreateSqliteDatebase());
    EXPECT_FALSE(store.isOpen());
    lock.release();
    // Being locked must not be taken for being damaged: a rename here would hide good rows behind
    // an empty store.
    EXPECT_FALSE(fs::exists(dbPath() + ".damaged-1"));
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    EXPECT_EQ(store.searchData("select * from t_font_game617").size(), 1u);
}

TEST_F(SqliteManagerTest, ASavedTracingGetsOneRowInItsOwnTableOnly)
{
    struct Case {
        const char* table;
        const char* firstColumn;
        // Expected both from isSavedTracingTable and from recordSavedTracing. The name has to
        // match as a whole: the last case begins with a valid table name and is still refused.
        bool recorded;
    };
    const Case cases[] = {
        {"t_font_game617", "item_no", true},   {"t_font_game618", "item_no", true},
        {"t_font_game619", "item_no", true},   {"t_font_game620", "item_no", true},
        {"t_font_game621", "item_no", true},   {"t_font_game622", "item_no", true},
        {"t_font_game623", "item_no", true},   {"t_font_game625", "item_no", true},
        {"t_font_game404", "font_type", true}, {"t_font_game624", "item_no", false},
        {"t_record", "record_name", false},    {"t_font_game617; drop table t_font", "item_no", false},
    };
    SqliteManager store;
    // No table is created in this test, so recordSavedTracing has to create the one it writes to.
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(SqliteManager::isSavedTracingTable(c.table), c.recorded);
        // The table's name is part of the path, so every case has a picture of its own, while the
        // two calls below use the same one.
        const std::string path = std::string("/w/image_1_1.png of ") + c.table;
        // The second call finds the row of the first (a start completing a save already recorded).
        for (int call = 0; call < 2; ++call)
            EXPECT_EQ(store.recordSavedTracing(c.table, 3, 4, "title", path), c.recorded) << "call " << call;
        // A refused name has no table to list, so the row checks would have nothing to read.
        if (!c.recorded)
            continue;
        const std::vector<SqliteRow> rows = store.searchData(std::string("select * from ") + c.table);
        // Two successful calls but one row: recording the same picture again reports success
        // without adding to the table.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(c.firstColumn), "3");
        EXPECT_EQ(rows[0].at("font_index"), "4");
        EXPECT_EQ(rows[0].at("font_title"), "title");
        EXPECT_EQ(rows[0].at("file_path"), path);
    }
    // A different path in the same table counts as another tracing and does add a row.
    EXPECT_TRUE(store.recordSavedTracing("t_font_game617", 5, 6, "another picture", "/w/image_1_2.png"));
    EXPECT_EQ(store.searchData("select * from t_font_game617").size(), 2u);

    // Another connection holds the file: nothing is written and the caller hears of it.
    testsupport::ExclusiveLock lock(dbPath());
    // The store is still open at this point; its connection is idle between calls and does not
    // stop the other one from taking the lock.
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(store.recordSavedTracing("t_font_game617", 7, 8, "locked out", "/w/image_1_3.png"));
    lock.release();
    EXPECT_EQ(store.searchData("select * from t_font_game617").size(), 2u);
    // The picture refused under the lock is accepted now by the same open store, so a failed call
    // does not spoil the later ones.
    EXPECT_TRUE(store.recordSavedTracing("t_font_game617", 7, 8, "free again", "/w/image_1_3.png"));
}

TEST_F(SqliteManagerTest, QueryCellsNullRepeatedColumnsAndMissingTables)
{
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    // Three columns with two different names give a row of two entries, since a row is keyed by
    // column name.
    auto rows = store.searchData("select NULL as a, 'second' as a, 'x' as b");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0]["a"], "");  // NULL reads as empty text; the first "a" wins
    EXPECT_EQ(rows[0]["b"], "x");

    ASSERT_TRUE(store.createTable_font_game617());
    // searchData runs any statement, and an insert returns no rows. It is used here because the
    // insert method takes its texts as strings and so has no way to pass NULL; the NULL id lets
    // SQLite choose the number.
    ASSERT_TRUE(store.searchData("insert into t_font_game617 values(NULL,1,1,NULL,NULL)").empty());
    rows = store.searchData("select * from t_font_game617");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["font_title"], "");
    EXPECT_EQ(rows[0]["file_path"], "");

    // A failing query gives the same empty list as a table without rows, so the list alone does
    // not tell the two apart.
    EXPECT_TRUE(store.searchData("select * from t_font_game999").empty());
    EXPECT_TRUE(store.searchData("not sql at all").empty());
    EXPECT_FALSE(store.insertTable_font_game618(1, 1, "t", "p"));  // table not created
    EXPECT_NE(store.getResultCode(), 0);
    store.closeDataBase();
}

TEST_F(SqliteManagerTest, SpareTablesAndTheLastInsertedId)
{
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    EXPECT_EQ(store.getRecordLastId(), -1);  // nothing inserted through this connection
    ASSERT_TRUE(store.createTable_record());
    ASSERT_TRUE(store.createTable_font());
    ASSERT_TRUE(store.insertRecord("it's 记录", 7));
    ASSERT_TRUE(store.insertRecord("second", 8));
    // The id belongs to the latest insert on this connection, whatever its table: 2 after the
    // second record, then 1 after the first row of t_font, since each table counts for itself.
    EXPECT_EQ(store.getRecordLastId(), 2);
    ASSERT_TRUE(store.insertFont(2, 3, "/a'b.png"));
    EXPECT_EQ(store.getRecordLastId(), 1);  // the id of the t_font row just added

    auto rows = store.searchData("select * from t_record order by id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["record_name"], "it's 记录");
    EXPECT_EQ(rows[0]["type_id"], "7");
    rows = store.searchData("select * from t_font");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["record_id"], "2");
    EXPECT_EQ(rows[0]["file_path"], "/a'b.png");
    store.closeDataBase();
}

TEST(ChangeIntToString, WritesPlainDecimal)
{
    // INT_MIN is the delicate value: its positive counterpart does not fit an int, so a conversion
    // that first negates the number would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-3, "-3"}, {12, "12"}, {1000000, "1000000"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(changeIntToString(value), text);
}

}  // namespace
