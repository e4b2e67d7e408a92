/*
 * Runs the cleanup done at a start of the app on scratch folders and checks what it removes, what
 * it keeps and which interrupted saves it completes. Stale temporaries go; pictures stay in every
 * case here, whether or not a row lists them. A note left by an interrupted save leads to the row
 * being added if the picture exists, and is then removed. The tests prepare files and rows first,
 * with the clock set an hour ahead, and then start the cleanup; several of them damage, rename or
 * lock the store in between. A helper class reaches into SQLite's hooks to take a lock at one
 * exact moment.
 */
#include "store/StartupCleanup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "tracing/SavedTracing.h"
#include "store/PendingSave.h"
#include "store/SqliteManager.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/SqliteFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::damagePage;

constexpr std::int64_t kMinuteMicros = 60LL * 1000000LL;

// Gives `path` the wall-clock time `epochMicros` as its modification time.
void setModified(const std::string& path, std::int64_t epochMicros)
{
    const std::chrono::system_clock::time_point when{std::chrono::microseconds(epochMicros)};
    // The file clock may count from a different epoch than the system clock, so the time point is
    // converted rather than reinterpreted.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

class StartupCleanupTest : public testsupport::ServicesFixture {
protected:
    // The sweep runs an hour after the files of a test were written.
    void SetUp() override
    {
        ServicesFixture::SetUp();
        // The system stamps files with the real time while the cleanup asks this clock, so
        // whatever a test writes looks about 60 minutes old. The clock stands still afterwards,
        // which makes ages set by hand exact.
        platform::Clock::setFixed(platform::Clock::nowMicros() + 60 * kMinuteMicros);
    }
    void TearDown() override
    {
        // The fixed time is set for the whole process and would otherwise carry over into the
        // tests that follow.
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
    // The result is the number of files removed. The rule for what counts as a tracing's name is
    // passed in as a function.
    int run() { return StartupCleanup::run(SavedTracing::isFileName); }
};

TEST_F(StartupCleanupTest, StaleTemporariesGoAndEverythingElseStays)
{
    writeRows();
    m_dir.write("image_100_1.png", "listed");
    m_dir.write("image_100_2.png", "listed by the pinyin table");
    m_dir.write("image_100_3.png", "no row and no note: an older version's orphan");
    m_dir.write("image_100_4.png.tmp", "half a picture");
    m_dir.write("store.sqlite.tmp-Ab12Cd", "half a file");
    m_dir.write("notes.txt", "not ours");
    m_dir.write("image_100_0.png", "not a saved-tracing name");
    m_dir.write("inner/image_100_5.png", "inside a folder");
    fs::create_directories(m_dir.file("outside"));
    std::string outside = m_dir.write("outside/image_100_6.png", "reached through a link");
    // The link itself lies in the swept folder under a valid tracing name, while its target lies
    // one folder down; both must remain.
    fs::create_symlink(outside, m_dir.file("image_100_6.png"));

    EXPECT_EQ(run(), 2);
    for (const char* kept : {"image_100_1.png", "image_100_2.png", "image_100_3.png", "notes.txt", "image_100_0.png",
                             "inner/image_100_5.png", "outside/image_100_6.png", "user_record.db3"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(m_dir.file("image_100_6.png")));
    for (const char* gone : {"image_100_4.png.tmp", "store.sqlite.tmp-Ab12Cd"})
        EXPECT_FALSE(m_dir.exists(gone)) << gone;
    // The first run left nothing more to remove, so a repeated start changes nothing.
    EXPECT_EQ(run(), 0);
}

TEST_F(StartupCleanupTest, FilesOfTheLastTenMinutesStayForARunningSave)
{
    struct Case {
        const char* name;
        // Counted back from the fixed clock; a negative age puts the file's time in the future.
        std::int64_t minutesOld;
        bool kept;
    };
    // Notes of saves whose pictures never came, temporaries.
    const Case cases[] = {
        {"image_200_1.png.saving", 0, true},    {"image_200_2.png.saving", 9, true},
        {"image_200_3.png.saving", 11, false},  {"image_200_4.png.saving", -5, true},
        {"image_200_5.png.saving", -60, false}, {"image_200_6.png.tmp", 1, true},
        {"image_200_7.png.tmp", 30, false},     {"store.sqlite.tmp-Zz99Yy", 2, true},
    };
    writeRows();
    const std::int64_t now = platform::Clock::nowMicros();
    for (const Case& c : cases)
        setModified(m_dir.write(c.name, "picture"), now - c.minutesOld * kMinuteMicros);
    // Three files go: the note 11 minutes old, the note dated 60 minutes ahead and the temporary
    // 30 minutes old. The note dated 5 minutes ahead stays, so a time in the future is tolerated
    // only when it is near.
    EXPECT_EQ(run(), 3);
    for (const Case& c : cases)
        EXPECT_EQ(m_dir.exists(c.name), c.kept) << c.name << ", " << c.minutesOld << " minutes old";
}

TEST_F(StartupCleanupTest, ASetAsideCopyLeavesEveryTracing)
{
    writeRows();
    // From here on the rows of image_100_1 and image_100_2 are found only in the set-aside copy,
    // image_100_7 gets its row in the new store, and image_100_3 is listed in neither.
    fs::rename(m_dir.file("user_record.db3"), m_dir.file("user_record.db3.damaged-1"));
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        ASSERT_TRUE(store.createTable_font_game618());
        ASSERT_TRUE(store.insertTable_font_game618(1, 1, "t", m_dir.file("image_100_7.png")));
    }
    for (const char* name : {"image_100_1.png", "image_100_2.png", "image_100_3.png", "image_100_7.png"})
        m_dir.write(name, "picture");
    EXPECT_EQ(run(), 0);
    for (const char* kept :
         {"image_100_1.png", "image_100_2.png", "image_100_3.png", "image_100_7.png", "user_record.db3.damaged-1"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
}

TEST_F(StartupCleanupTest, TracingsStayWhenTheRowsCannotBeTrusted)
{
    struct Case {
        const char* name;
        // Whether a good store with two rows is written before the damage; the other cases start
        // without a store.
        bool rowsFirst;
        void (*prepare)(testsupport::ScratchDir& dir);
    };
    const Case cases[] = {
        {"an unreadable copy was set aside", false,
         [](testsupport::ScratchDir& dir) { dir.write("user_record.db3.damaged-1", "x"); }},
        {"a set-aside copy with a table that cannot be read", true,
         [](testsupport::ScratchDir& dir) {
             fs::rename(dir.file("user_record.db3"), dir.file("user_record.db3.damaged-1"));
             // The renamed copy keeps its header, so it still looks like a database and fails only
             // when the damaged page is read.
             damagePage(dir.file("user_record.db3.damaged-1"), 2);
         }},
        {"the store is found damaged and set aside by this start", true,
         [](testsupport::ScratchDir& dir) {
             // The mode r+b writes over the first bytes without emptying the file, so the rest of
             // the old store is still behind the broken header.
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
        // The cases share one folder, and a store or a set-aside copy left by the one before would
        // change what this start finds.
        for (const char* name : {"user_record.db3", "user_record.db3.damaged-1", "user_record.db3.damaged-2"})
            fs::remove_all(m_dir.file(name));
        if (c.rowsFirst)
            writeRows();
        c.prepare(m_dir);
        m_dir.write("image_100_1.png", "listed by the old rows");
        m_dir.write("image_100_3.png", "no row");
        m_dir.write("image_100_4.png.tmp", "half a picture");
        // The stale temporary is the one file removed: its age alone decides, so the state of the
        // rows does not matter for it.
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
    explicit LockAfterTheOpen(const std::string& path)
    {
        // The holder is opened before the hook is registered, so its own statements are not
        // watched. It takes no lock yet.
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_holder), SQLITE_OK);
        s_active = this;
        // SQLite calls a registered function for each connection opened from now on, including the
        // one the cleanup opens itself. The registration takes a pointer of this general type,
        // hence the cast.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    ~LockAfterTheOpen()
    {
        // New connections are cut off first, then the object is withdrawn from the callback, and
        // only then is the lock given up. If the lock was never taken, COMMIT merely returns an
        // error, which is not looked at.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        s_active = nullptr;
        sqlite3_exec(m_holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_holder);
    }
    bool locked() const { return m_locked; }

private:
    static int watch(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        // Asks SQLite to report each statement of the new connection as it begins to run. Anything
        // other than SQLITE_OK from this function would make the open itself fail.
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
        return SQLITE_OK;
    }
    static int onStatement(unsigned, void*, void* statement, void*)
    {
        sqlite3_stmt* running = static_cast<sqlite3_stmt*>(statement);
        // The callback sees the statements of all watched connections, so the file's full path is
        // compared by its ending to pick out the user-record store.
        const std::string file = sqlite3_db_filename(sqlite3_db_handle(running), "main");
        const std::string name = "/user_record.db3";
        const bool ours = file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0;
        if (s_active && !s_active->m_locked && ours && std::strncmp(sqlite3_sql(running), "PRAGMA", 6) != 0)
            s_active->m_locked =
                sqlite3_exec(s_active->m_holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        return 0;
    }

    // Registering the hook leaves no room for a pointer to the object, so the callback finds it
    // here; only one such object may exist at a time.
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
    // This note would normally be completed into a row. With the store locked it cannot be, so the
    // note has to stay for a later start.
    ASSERT_TRUE((PendingSave{"t_font_game617", 1, 2, "t"}.write(m_dir.file("image_100_3.png"))));
    LockAfterTheOpen lock(m_dir.file("user_record.db3"));
    EXPECT_EQ(run(), 0);
    // Without this check the test would also pass if the lock had never been taken.
    EXPECT_TRUE(lock.locked());
    for (const char* kept : {"image_100_1.png", "image_100_2.png", "image_100_3.png", "image_100_3.png.saving"})
        EXPECT_TRUE(m_dir.exists(kept)) << kept;
}

TEST_F(StartupCleanupTest, ALockedDatabaseLeavesTheTracings)
{
    writeRows();
    m_dir.write("image_100_3.png", "no row");
    // Here the lock is in place before the cleanup starts, so already the open fails, unlike in
    // the test above.
    testsupport::ExclusiveLock lock(m_dir.file("user_record.db3"));
    ASSERT_TRUE(lock.held());
    EXPECT_EQ(run(), 0);
    lock.release();
    EXPECT_TRUE(m_dir.exists("image_100_3.png"));
}

}  // namespace

namespace {

// Page index p starts at byte p * 4096, and index 0 is the page that begins with the database
// header.
constexpr long kPage = 4096;

// A page number of `file` from `first` to its last whole page.
long randomPage(const std::string& file, std::mt19937& random, long first)
{
    // For a file of 20480 bytes the last index is 20480 / 4096 - 1 = 4, so a first of 1 gives 1 to
    // 4. The file must hold more than `first` whole pages, or the range would be reversed.
    return std::uniform_int_distribution<long>(first, long(file.size()) / kPage - 1)(random);
}

// The rows of `table` listing `path`.
std::size_t rowsListing(const std::string& table, const std::string& path)
{
    SqliteManager store;
    // A store that does not open counts as no rows, which a case expecting one row then reports.
    if (!store.openOrCreateSqliteDatebase())
        return 0;
    std::size_t count = 0;
    for (const SqliteRow& row : store.searchData("select * from " + table))
        count += row.at("file_path") == path;
    return count;
}

}  // namespace

TEST_F(StartupCleanupTest, SavesCutShortAreCompletedFromTheirNotes)
{
    struct Case {
        const char* what;
        const char* picture;
        const char* note;  // null: a note of this table, numbers 3 and 4, title "t"
        bool pictureThere;
        bool rowThere;
        const char* table;
        // False for notes that must be kept: the unreadable one, the one naming a table not meant
        // for tracings and the one whose picture is not named like a tracing.
        bool noteGoes;
        std::size_t rowsAfter;
    };
    // In the third case the save got as far as its row, so only the note is left to clear and the
    // count must stay at 1. In the fourth no picture was written, so the note goes without a row
    // being added.
    const Case cases[] = {
        {"after the picture", "image_300_1.png", nullptr, true, false, "t_font_game617", true, 1},
        {"after the picture, pinyin", "image_300_2.png", nullptr, true, false, "t_font_game404", true, 1},
        {"after the row", "image_300_3.png", nullptr, true, true, "t_font_game618", true, 1},
        {"before the picture", "image_300_4.png", nullptr, false, false, "t_font_game617", true, 0},
        {"a note that cannot be read", "image_300_5.png", "t_font_game617\nthree\n4\nt", true, false, "t_font_game617",
         false, 0},
        {"a note naming another table", "image_300_6.png", "t_record\n3\n4\nt", true, false, "t_record", false, 0},
        {"a note of no saved tracing", "notes.txt", nullptr, true, false, "t_font_game617", false, 0},
    };
    for (const Case& c : cases) {
        const std::string picture = m_dir.file(c.picture);
        if (c.pictureThere)
            m_dir.write(c.picture, "picture");
        // These texts are written by hand because PendingSave::write would not produce them: it
        // refuses t_record, and its numbers are ints.
        if (c.note)
            m_dir.write(PendingSave::noteOf(c.picture), c.note);
        else
            ASSERT_TRUE((PendingSave{c.table, 3, 4, "t"}.write(picture))) << c.what;
        if (c.rowThere) {
            SqliteManager store;
            ASSERT_TRUE(store.openOrCreateSqliteDatebase());
            ASSERT_TRUE(store.recordSavedTracing(c.table, 3, 4, "t", picture));
        }
    }
    // The second start must leave everything as the first did: no second row for a completed save,
    // and the notes that were kept are kept again.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the first start" : "a start after it");
        run();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(m_dir.exists(PendingSave::noteOf(c.picture)), !c.noteGoes);
            EXPECT_EQ(m_dir.exists(c.picture), c.pictureThere) << "no picture is ever removed";
            // t_record is not a table of tracings and does not exist in this store, so there are
            // no rows to count.
            if (SqliteManager::isSavedTracingTable(c.table)) {
                EXPECT_EQ(rowsListing(c.table, m_dir.file(c.picture)), c.rowsAfter);
            }
        }
    }
    SqliteManager store;
    ASSERT_TRUE(store.openOrCreateSqliteDatebase());
    const std::vector<SqliteRow> pinyin = store.searchData("select * from t_font_game404");
    ASSERT_EQ(pinyin.size(), 1u);
    // The note's numbers 3 and 4 arrive in font_type and font_index, in the order in which the
    // note holds them.
    EXPECT_EQ(pinyin[0].at("font_type"), "3");
    EXPECT_EQ(pinyin[0].at("font_index"), "4");
    EXPECT_EQ(pinyin[0].at("font_title"), "t");
}

// A store of 200 rows damaged one way, then a start, many rounds: not one
// picture goes, whatever the damage did to the rows (and whether or not the
// quick check of the open saw it). Among the pictures are saves cut short
// after their picture and after their row.
TEST_F(StartupCleanupTest, NoPictureGoesAtAStartWithADamagedStore)
{
    constexpr int kRows = 200;
    using Bytes = std::string;
    struct Damage {
        const char* name;
        void (*apply)(Bytes& file, std::mt19937& random);
    };
    const Damage damages[] = {
        {"a zeroed page",
         [](Bytes& file, std::mt19937& random) {
             // Starting from index 0 lets the page with the header be wiped as well.
             std::fill_n(file.begin() + randomPage(file, random, 0) * kPage, kPage, '\0');
         }},
        {"a garbage header",
         [](Bytes& file, std::mt19937& random) {
             // A SQLite file begins with a header of 100 bytes, and all of it is overwritten here.
             for (int i = 0; i < 100; ++i)
                 file[std::size_t(i)] = char(random());
         }},
        {"ten random bytes",
         [](Bytes& file, std::mt19937& random) {
             // Positions may repeat and a byte may receive the value it already had, so a round
             // changes ten bytes at most.
             for (int i = 0; i < 10; ++i)
                 file[std::uniform_int_distribution<std::size_t>(0, file.size() - 1)(random)] = char(random());
         }},
        {"a torn tail",
         [](Bytes& file, std::mt19937& random) {
             // At least half of the file remains and at least one byte is lost.
             file.resize(std::uniform_int_distribution<std::size_t>(file.size() / 2, file.size() - 1)(random));
         }},
        {"two pages swapped",
         [](Bytes& file, std::mt19937& random) {
             // Index 0 is left out so that the header stays in place and only the pages after it
             // change position.
             const long a = randomPage(file, random, 1);
             long b = randomPage(file, random, 1);
             // Drawing the same page twice would swap nothing: for a = 1 the other becomes 2, for
             // any other a it becomes 1. Index 2 exists because the store is checked to have at
             // least four pages.
             if (b == a)
                 b = a == 1 ? 2 : 1;
             std::swap_ranges(file.begin() + a * kPage, file.begin() + (a + 1) * kPage, file.begin() + b * kPage);
         }},
    };
    const char* tables[] = {"t_font_game617", "t_font_game618", "t_font_game619", "t_font_game620", "t_font_game621",
                            "t_font_game622", "t_font_game623", "t_font_game625", "t_font_game404"};
    // The folder before the damage, built once: the pictures, the notes, the store.
    std::map<std::string, Bytes> folder;
    {
        SqliteManager store;
        ASSERT_TRUE(store.openOrCreateSqliteDatebase());
        for (int n = 1; n <= kRows; ++n) {
            // n = 1 gives image_1001_2.png and n = 100 gives image_1100_1.png: the first number
            // differs for every row, and the second stays between 1 and 100.
            const std::string name = "image_" + std::to_string(1000 + n) + "_" + std::to_string(n % 100 + 1) + ".png";
            // The rows go round the nine tables in turn, so each holds 22 or 23 of them and damage
            // to a page can strike any table.
            ASSERT_TRUE(store.recordSavedTracing(tables[n % 9], n, n % 7, "写字记录->2024-3-1 8:" + std::to_string(n),
                                                 m_dir.file(name)));
            // The picture exists only in the map for now; each round writes it to disk.
            folder[name] = "picture";
        }
        // Two saves cut short after their picture, two after their row.
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "image_2000_" + std::to_string(n) + ".png";
            folder[name] = "picture";
            ASSERT_TRUE((PendingSave{"t_font_game617", 1, n, "t"}.write(m_dir.file(name))));
            // The note is written the regular way and its bytes are read back, so every round
            // restores exactly what a real save leaves.
            folder[PendingSave::noteOf(name)] = m_dir.read(PendingSave::noteOf(name));
            if (n > 2) {
                ASSERT_TRUE(store.recordSavedTracing("t_font_game617", 1, n, "t", m_dir.file(name)));
            }
        }
    }
    // Read after the block has ended the store, so that the file is complete and no connection
    // still uses it.
    const Bytes whole = m_dir.read("user_record.db3");
    ASSERT_GE(whole.size(), std::size_t(4 * kPage));
    // The fixed seed starts the same sequence of random numbers on every run, so a failing round
    // can be reproduced.
    std::mt19937 random(20240301u);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        int removed = 0;
        for (int round = 0; round < 20; ++round) {
            // Everything goes, including the set-aside copies and the new store of the round
            // before, so the rounds do not influence each other.
            for (const auto& entry : fs::directory_iterator(m_dir.path()))
                fs::remove_all(entry.path());
            for (const auto& [name, bytes] : folder)
                m_dir.write(name, bytes);
            // The damage is done to a copy, since `whole` is needed intact for the next round.
            Bytes file = whole;
            damage.apply(file, random);
            m_dir.write("user_record.db3", file);
            run();
            // pictureOf gives an empty text for a name that is not a note, so only pictures are
            // counted; notes may rightly go once their save is completed.
            for (const auto& entry : folder)
                removed += PendingSave::pictureOf(entry.first).empty() && !m_dir.exists(entry.first);
        }
        EXPECT_EQ(removed, 0);
    }
}
