/*
 * Tests the sweep that deletes leftover files from the writable folder at start. A test writes
 * database rows and picture files, moves the clock or the file times, runs the sweep, and checks
 * both the returned number of deletions and the files left. A tracing may go when it is old enough
 * and no readable database lists it; if a database cannot be read, tracings stay and only old
 * temporaries go. The clock, like the SQLite hook of the locking helper, is shared by the whole
 * process and has to be put back after use.
 */
#include "store/StartupCleanup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <string>

#include "platform/base/Clock.h"
#include "tracing/SavedTracing.h"
#include "store/SqliteManager.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/SqliteFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::damagePage;

// Kept in 64 bits: the hour used below is 3,600,000,000 microseconds, more than a signed 32-bit
// number can hold.
constexpr std::int64_t kMinuteMicros = 60LL * 1000000LL;

// Gives `path` the wall-clock time `epochMicros` as its modification time.
void setModified(const std::string& path, std::int64_t epochMicros)
{
    // File times may count from another starting point than the system clock, so the time is
    // converted, not copied.
    const std::chrono::system_clock::time_point when{std::chrono::microseconds(epochMicros)};
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

class StartupCleanupTest : public testsupport::ServicesFixture {
protected:
    // The sweep runs an hour after the files of a test were written.
    void SetUp() override
    {
        ServicesFixture::SetUp();
        // Files written by a test carry the real time, so with the clock an hour ahead they look
        // 60 minutes old and fall outside the ten-minute protection without any waiting.
        platform::Clock::setFixed(platform::Clock::nowMicros() + 60 * kMinuteMicros);
    }
    void TearDown() override
    {
        // The fixed time would otherwise stay in force for later tests in the same process.
        platform::Clock::useSystem();
        ServicesFixture::TearDown();
    }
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
    // The sweep is handed the test for tracing names as a function; the result is the number of
    // files it deleted.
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
    // The link has a tracing's name and no row lists it, but neither the link nor the file it
    // points to may be deleted.
    fs::create_symlink(outside, m_dir.file("image_100_6.png"));

    // One tracing without a row and two temporaries make three.
    EXPECT_EQ(run(), 3);
    for (const char* kept : {"image_100_1.png", "image_100_2.png", "notes.txt", "image_100_0.png",
                             "inner/image_100_5.png", "outside/image_100_6.png", "user_record.db3"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(m_dir.file("image_100_6.png")));
    for (const char* gone : {"image_100_3.png", "image_100_4.png.tmp", "store.sqlite.tmp-Ab12Cd"})
        EXPECT_FALSE(m_dir.exists(gone)) << gone;
    // A second run finds nothing more to delete, so repeated starts do no further harm to the
    // folder.
    EXPECT_EQ(run(), 0);
}

TEST_F(StartupCleanupTest, FilesOfTheLastTenMinutesStayForARunningSave)
{
    struct Case {
        const char* name;
        std::int64_t minutesOld;
        bool kept;
    };
    // The limit works in both directions. A file dated 5 minutes ahead is kept like one 9 minutes
    // old, but one dated 60 minutes ahead is deleted, so a wrong clock cannot protect a leftover
    // for long.
    const Case cases[] = {
        {"image_200_1.png", 0, true},      {"image_200_2.png", 9, true},
        {"image_200_3.png", 11, false},    {"image_200_4.png", -5, true},
        {"image_200_5.png", -60, false},   {"image_200_6.png.tmp", 1, true},
        {"image_200_7.png.tmp", 30, false}, {"store.sqlite.tmp-Zz99Yy", 2, true},
    };
    // These rows list none of the names above, so age alone decides.
    writeRows();
    const std::int64_t now = platform::Clock::nowMicros();
    for (const Case& c : cases)
        setModified(m_dir.write(c.name, "picture"), now - c.minutesOld * kMinuteMicros);
    // The three are the tracings at 11 and -60 minutes and the temporary at 30.
    EXPECT_EQ(run(), 3);
    for (const Case& c : cases)
        EXPECT_EQ(m_dir.exists(c.name), c.kept) << c.name << ", " << c.minutesOld << " minutes old";
}

TEST_F(StartupCleanupTest, ReadableSetAsideCopiesKeepTheTracingsTheyList)
{
    writeRows();
    // With the file moved away, the next open creates a new, empty store, as happens after damage.
    fs::rename(m_dir.file("user_record.db3"), m_dir.file("user_record.db3.damaged-1"));
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        ASSERT_TRUE(store.createTable_font_game618());
        ASSERT_TRUE(store.insertTable_font_game618(1, 1, "t", m_dir.file("image_100_7.png")));
    }
    for (const char* name : {"image_100_1.png", "image_100_2.png", "image_100_3.png", "image_100_7.png"})
        m_dir.write(name, "picture");
    // Rows of both databases count together: pictures 1 and 2 are listed in the old copy and 7 in
    // the new store, which leaves picture 3 to go.
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(m_dir.exists("image_100_3.png"));
    for (const char* kept : {"image_100_1.png", "image_100_2.png", "image_100_7.png", "user_record.db3.damaged-1"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
}

TEST_F(StartupCleanupTest, TracingsStayWhenTheRowsCannotBeTrusted)
{
    struct Case {
        const char* name;
        bool rowsFirst;
        void (*prepare)(testsupport::ScratchDir& dir);
    };
    // The flag tells whether rows are written before the damage is prepared; the cases without it
    // need no real database to start from.
    const Case cases[] = {
        {"an unreadable copy was set aside", false,
         [](testsupport::ScratchDir& dir) { dir.write("user_record.db3.damaged-1", "x"); }},
        {"a set-aside copy with a table that cannot be read", true,
         [](testsupport::ScratchDir& dir) {
             fs::rename(dir.file("user_record.db3"), dir.file("user_record.db3.damaged-1"));
             damagePage(dir.file("user_record.db3.damaged-1"), 2);
         }},
        {"the store is found damaged and set aside by this start", true,
         [](testsupport::ScratchDir& dir) {
             // This mode overwrites from the start and keeps the rest. The 21 characters cover the
             // 16-byte text by which SQLite knows its files, while the old rows remain behind it.
             std::FILE* file = std::fopen(dir.file("user_record.db3").c_str(), "r+b");
             ASSERT_NE(file, nullptr);
             std::fputs("not the SQLite header", file);
             std::fclose(file);
         }},
        {"the database does not open", false,
         [](testsupport::ScratchDir& dir) { fs::create_directories(dir.file("user_record.db3")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left, including copies set aside by the sweep itself.
        // remove_all copes with a file, a folder or nothing at that name.
        for (const char* name : {"user_record.db3", "user_record.db3.damaged-1", "user_record.db3.damaged-2"})
            fs::remove_all(m_dir.file(name));
        if (c.rowsFirst)
            writeRows();
        c.prepare(m_dir);
        m_dir.write("image_100_1.png", "listed by the old rows");
        m_dir.write("image_100_3.png", "no row");
        m_dir.write("image_100_4.png.tmp", "half a picture");
        // The one deletion is the temporary, which needs no row to be judged. Picture 3 stays
        // although no row was written for it, since an unreadable database might have listed it.
        EXPECT_EQ(run(), 1);
        EXPECT_TRUE(m_dir.exists("image_100_1.png"));
        EXPECT_TRUE(m_dir.exists("image_100_3.png"));
        EXPECT_FALSE(m_dir.exists("image_100_4.png.tmp"));
    }
}

// Takes an exclusive lock on the user-record file from a second connection
// at the first statement after the open's check, so the listing meets it.
class LockAfterTheOpen {
public:
    // The holder connects before the hook is registered, so it is not traced itself. If it were,
    // its own BEGIN EXCLUSIVE would enter onStatement again while m_locked is still false.
    explicit LockAfterTheOpen(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_holder), SQLITE_OK);
        s_active = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    // The hook goes first so that new connections are no longer traced, then the pointer is
    // cleared, which turns callbacks on older connections into no-ops. COMMIT gives up the lock;
    // if none was taken it fails, and that result is ignored.
    ~LockAfterTheOpen()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        s_active = nullptr;
        sqlite3_exec(m_holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_holder);
    }
    bool locked() const { return m_locked; }

private:
    // SQLite calls this for each connection opened while the hook is registered. Any other result
    // than SQLITE_OK would make that open fail.
    static int watch(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
        return SQLITE_OK;
    }
    static int onStatement(unsigned, void*, void* statement, void*)
    {
        // For this kind of trace event SQLite passes the statement about to run as the third
        // argument.
        sqlite3_stmt* running = static_cast<sqlite3_stmt*>(statement);
        const std::string file = sqlite3_db_filename(sqlite3_db_handle(running), "main");
        const std::string name = "/user_record.db3";
        // The length is compared first because the subtraction is unsigned and would wrap for a
        // shorter path. The leading slash makes the whole file name match, and a copy ending in
        // ".damaged-1" does not.
        const bool ours = file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0;
        if (s_active && !s_active->m_locked && ours && std::strncmp(sqlite3_sql(running), "PRAGMA", 6) != 0)
            s_active->m_locked =
                sqlite3_exec(s_active->m_holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        return 0;
    }

    // Static because the hook gets no pointer of ours; this allows one such lock at a time.
    static LockAfterTheOpen* s_active;
    sqlite3* m_holder = nullptr;
    bool m_locked = false;
};

LockAfterTheOpen* LockAfterTheOpen::s_active = nullptr;

TEST_F(StartupCleanupTest, AStoreLockedBetweenTheOpenAndTheListingLeavesTheTracings)
{
    writeRows();
    for (const char* name : {"image_100_1.png", "image_100_2.png", "image_100_3.png"})
        m_dir.write(name, "picture");
    LockAfterTheOpen lock(m_dir.file("user_record.db3"));
    EXPECT_EQ(run(), 0);
    // Proves that the lock was really taken during the sweep; without it, zero deletions could
    // have another cause.
    EXPECT_TRUE(lock.locked());
    for (const char* kept : {"image_100_1.png", "image_100_2.png", "image_100_3.png"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
}

TEST_F(StartupCleanupTest, ALockedDatabaseLeavesTheTracings)
{
    writeRows();
    m_dir.write("image_100_3.png", "no row");
    testsupport::ExclusiveLock lock(m_dir.file("user_record.db3"));
    ASSERT_TRUE(lock.held());
    // Here the lock is in place before the sweep starts. Picture 3 has no row and is old enough,
    // so the unreadable store is what keeps it.
    EXPECT_EQ(run(), 0);
    lock.release();
    EXPECT_TRUE(m_dir.exists("image_100_3.png"));
}

}  // namespace
