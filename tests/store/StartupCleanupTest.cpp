#include "store/StartupCleanup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>
#include <string>

#include "tracing/SavedTracing.h"
#include "store/SqliteManager.h"
#include "tests/support/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

class StartupCleanupTest : public testsupport::ServicesFixture {
protected:
    // A word-card row and a pinyin row, each listing its picture by full path.
    void writeRows()
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        ASSERT_TRUE(store.createTable_font_game617());
        ASSERT_TRUE(store.createTable_font_game404());
        ASSERT_TRUE(store.insertTable_font_game617(1, 1, "t", m_dir.file("image_100_1.png")));
        ASSERT_TRUE(store.insertTable_font_game404(1, 1, "t", m_dir.file("image_100_2.png")));
    }
    int run() { return StartupCleanup::run(SavedTracing::isFileName); }
};

TEST_F(StartupCleanupTest, OrphanTracingsAndStaleTemporariesGoAndEverythingElseStays)
{
    writeRows();
    m_dir.write("image_100_1.png", "listed");
    m_dir.write("image_100_2.png", "listed by the pinyin table");
    m_dir.write("image_100_3.png", "no row");
    m_dir.write("image_100_4.png.tmp", "half a picture");
    m_dir.write("store.sqlite.tmp-Ab12Cd", "half a file");
    m_dir.write("notes.txt", "not ours");
    m_dir.write("image_100_0.png", "not a saved-tracing name");
    m_dir.write("inner/image_100_5.png", "inside a folder");
    fs::create_directories(m_dir.file("outside"));
    std::string outside = m_dir.write("outside/image_100_6.png", "reached through a link");
    fs::create_symlink(outside, m_dir.file("image_100_6.png"));

    EXPECT_EQ(run(), 3);
    for (const char* kept : {"image_100_1.png", "image_100_2.png", "notes.txt", "image_100_0.png",
                             "inner/image_100_5.png", "outside/image_100_6.png", "user_record.db3"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(m_dir.file("image_100_6.png")));
    for (const char* gone : {"image_100_3.png", "image_100_4.png.tmp", "store.sqlite.tmp-Ab12Cd"})
        EXPECT_FALSE(m_dir.exists(gone)) << gone;
    EXPECT_EQ(run(), 0);
}

TEST_F(StartupCleanupTest, TracingsStayWhenTheRowsCannotBeTrusted)
{
    struct Case {
        const char* name;
        void (*prepare)(testsupport::ScratchDir& dir);
    };
    const Case cases[] = {
        {"a damaged copy was set aside", [](testsupport::ScratchDir& dir) { dir.write("user_record.db3.damaged-1", "x"); }},
        {"the database does not open",
         [](testsupport::ScratchDir& dir) { fs::create_directories(dir.file("user_record.db3")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir.file("user_record.db3"));
        c.prepare(m_dir);
        m_dir.write("image_100_3.png", "no row");
        m_dir.write("image_100_4.png.tmp", "half a picture");
        EXPECT_EQ(run(), 1);
        EXPECT_TRUE(m_dir.exists("image_100_3.png"));
        EXPECT_FALSE(m_dir.exists("image_100_4.png.tmp"));
        fs::remove_all(m_dir.file("user_record.db3.damaged-1"));
    }
}

TEST_F(StartupCleanupTest, ALockedDatabaseLeavesTheTracings)
{
    writeRows();
    m_dir.write("image_100_3.png", "no row");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_dir.file("user_record.db3").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(run(), 0);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(m_dir.exists("image_100_3.png"));
}

}  // namespace
