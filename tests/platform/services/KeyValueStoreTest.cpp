/*
 * Runs SqliteKeyValueStore against real SQLite files and checks both what a live store answers and
 * what has reached the disk. The usual path is to write through a store in an inner scope, let its
 * destructor close the file, then open another store on the same path and read back. A setter's
 * result tells whether the value reached the storage that was asked for: false still leaves the
 * value readable from that store. The lock tests put a second holder on the file and pass time by
 * stepping the shared director, which is what drives the store's retries.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/director/Director.h"
#include "platform/services/SqliteKeyValueStore.h"
#include "tests/support/LockingProcess.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqliteFiles.h"

using platform::SqliteKeyValueStore;
using testsupport::damagePage;
using testsupport::ExclusiveLock;
using testsupport::LockingProcess;
using testsupport::ScratchDir;

namespace {

// Opening a held file waits this long in place of the app's seconds.
constexpr int kShortOpenWaitMillis = 100;

// The shared instance, so stepping it also runs the store's retry of held changes with no real
// waiting.
platform::Director& director()
{
    return *platform::Director::getInstance();
}

// Runs the SQL through the plain SQLite API, so the file gets a schema that the store did not
// make. It has to return void because the ASSERT macros leave a function with a bare return.
void makeSqliteFile(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

TEST(KeyValueStore, EveryTypeRoundTripsAcrossAReopen)
{
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
        // The block ends this store before the second one opens, so the reads below come from the
        // file and not from memory.
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.setBoolForKey("isUserAgreeYszc", true));
        EXPECT_TRUE(store.setBoolForKey("isBaseMode", false));
        EXPECT_TRUE(store.setIntegerForKey("savedItemNo", 7));
        // Both ends of the 32-bit range, to show up a value that is narrowed or loses its sign on
        // the way.
        EXPECT_TRUE(store.setIntegerForKey("min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(store.setIntegerForKey("max", std::numeric_limits<std::int32_t>::max()));
        // 0.1f has no exact binary form and is compared exactly later, so a rounded decimal text
        // in between would fail. The same goes for 1.0 / 3.0, which would not survive a trip
        // through a float.
        EXPECT_TRUE(store.setFloatForKey("volume", 0.1f));
        EXPECT_TRUE(store.setDoubleForKey("ratio", 1.0 / 3.0));
        EXPECT_TRUE(store.setStringForKey("user_id", "1234567890"));
        EXPECT_TRUE(store.setStringForKey("empty", ""));
        // Setting a key twice has to replace the first value: 2 is expected after the reopen.
        EXPECT_TRUE(store.setIntegerForKey("overwritten", 1));
        EXPECT_TRUE(store.setIntegerForKey("overwritten", 2));
    }
    SqliteKeyValueStore store(path);
    // Each default passed in these reads differs from the stored value, so a lost key cannot pass
    // for a kept one.
    EXPECT_TRUE(store.getBoolForKey("isUserAgreeYszc", false));
    EXPECT_FALSE(store.getBoolForKey("isBaseMode", true));
    EXPECT_EQ(store.getIntegerForKey("savedItemNo", 0), 7);
    EXPECT_EQ(store.getIntegerForKey("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.getIntegerForKey("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.getFloatForKey("volume", 0.f), 0.1f);
    EXPECT_EQ(store.getDoubleForKey("ratio", 0.0), 1.0 / 3.0);
    EXPECT_EQ(store.getStringForKey("user_id", "x"), "1234567890");
    // An empty string counts as a stored value: the key exists and the default is not used.
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getStringForKey("empty", "default"), "");
    EXPECT_EQ(store.getIntegerForKey("overwritten", 0), 2);
}

TEST(KeyValueStore, MissingKeysGiveTheDefault)
{
    ScratchDir dir;
    SqliteKeyValueStore store(dir.file("store.sqlite"));
    EXPECT_TRUE(store.getBoolForKey("age14more", true));
    EXPECT_EQ(store.getIntegerForKey("savedPageNo", 1), 1);
    EXPECT_EQ(store.getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store.getDoubleForKey("d", -4.0), -4.0);
    EXPECT_EQ(store.getStringForKey("user_comment", "none"), "none");
    // The read above fell back to its default, which must not create the key.
    EXPECT_FALSE(store.hasKey("user_comment"));
    EXPECT_TRUE(store.setStringForKey("gone", "x"));
    EXPECT_TRUE(store.deleteValueForKey("gone"));
    EXPECT_EQ(store.getStringForKey("gone", "default"), "default");
}

TEST(KeyValueStore, HostileTextsRoundTripByteForByte)
{
    // Each text is a different hazard: line ends, URL and XML escapes, SQL quotes, an embedded
    // NUL, control bytes, multi-byte UTF-8, bytes that are not UTF-8, and sheer length. The NUL
    // text passes its length of 10 (3 + 1 + 6), because building a string from the bare literal
    // would stop at the NUL.
    const std::string texts[] = {
        "line one\nline two\r\nthree",  "a&b=c%26d+e",
        "<string>&amp;</string>",       "\"double\" and 'single' quotes; DROP TABLE kv; --",
        std::string("nul\0inside", 10), "\x01\x02\x1f\x7f tab\t bell\a",
        "我的反馈：太好了！",           "\xff\xfe not UTF-8 \xc3",
        std::string(100000, 'z'),
    };
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
        SqliteKeyValueStore store(path);
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            EXPECT_TRUE(store.setStringForKey("text" + std::to_string(i), texts[i]));
        }
        // texts[4] is the text with the NUL, used here as a key, so keys must keep their full
        // length just as values do.
        EXPECT_TRUE(store.setStringForKey(texts[4], "value under a key with a NUL"));
    }
    SqliteKeyValueStore store(path);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store.getStringForKey("text" + std::to_string(i)), texts[i]) << "text " << i;
    }
    EXPECT_EQ(store.getStringForKey(texts[4]), "value under a key with a NUL");
    // A key cut at its NUL would have been stored as "nul".
    EXPECT_FALSE(store.hasKey("nul"));
}

TEST(KeyValueStore, ADamagedStoreIsSetAsideAndAFreshOneBegins)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing and get both the path and
        // the folder as arguments.
        void (*make)(const std::string& path, ScratchDir& dir);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::string&, ScratchDir& dir) { dir.write("store.sqlite", "this is not a database, just text"); }},
        {"a table of another shape",
         [](const std::string& path, ScratchDir&) { makeSqliteFile(path, "CREATE TABLE kv (only_one_column TEXT)"); }},
        {"another program's database",
         [](const std::string& path, ScratchDir&) { makeSqliteFile(path, "CREATE TABLE records (id INTEGER)"); }},
        {"a damaged page",
         [](const std::string& path, ScratchDir&) {
             {
                 // Closed by its block before the page is damaged, so no open connection can write
                 // over the damage.
                 SqliteKeyValueStore healthy(path);
                 // About 20,000 bytes of values spread the table over several pages, so there is a
                 // page 2 in use to damage.
                 for (int i = 0; i < 200; ++i)
                     healthy.setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
             }
             damagePage(path, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.file("store.sqlite");
        c.make(path, dir);
        // Read before the store touches the file, to be compared byte for byte with the copy that
        // is set aside.
        const std::string original = dir.read("store.sqlite");
        // An older set-aside copy must not be overwritten either.
        dir.write("store.sqlite.damaged-1", "older damaged copy");
        {
            SqliteKeyValueStore store(path);
            EXPECT_TRUE(store.isPersistent());
            // The name takes the next free number: damaged-1 is already there, so this copy
            // becomes damaged-2.
            EXPECT_EQ(store.getSetAsidePath(), path + ".damaged-2");
            // The fresh store starts empty, so the read gives its default of -1.
            EXPECT_EQ(store.getIntegerForKey("savedItemNo", -1), -1);
            EXPECT_TRUE(store.setIntegerForKey("savedItemNo", 3));
        }
        EXPECT_EQ(dir.read("store.sqlite.damaged-2"), original);
        EXPECT_EQ(dir.read("store.sqlite.damaged-1"), "older damaged copy");
        SqliteKeyValueStore reopened(path);
        // The replacement is a sound database, so the second open sets nothing aside and finds the
        // 3 written above.
        EXPECT_TRUE(reopened.getSetAsidePath().empty());
        EXPECT_EQ(reopened.getIntegerForKey("savedItemNo", -1), 3);
    }
}

// A locked file cannot be read at open any more than a damaged one can, but its contents are good.
// Renaming it would lose the user's data, so the store has to tell the two cases apart.
TEST(KeyValueStore, ALockedHealthyStoreIsLeftAloneAndRunsInMemory)
{
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.setIntegerForKey("finishGateId_game2", 7));
    }
    ExclusiveLock lock(path);
    ASSERT_TRUE(lock.held());
    {
        SqliteKeyValueStore locked(path, kShortOpenWaitMillis);
        EXPECT_FALSE(locked.isPersistent());
        EXPECT_TRUE(locked.getSetAsidePath().empty());
        EXPECT_FALSE(locked.setIntegerForKey("finishGateId_game2", 1)) << "kept in memory only";
        // The false from the setter is about durability only: this store goes on answering with 1.
        EXPECT_EQ(locked.getIntegerForKey("finishGateId_game2", 0), 1);
    }
    lock.release();
    EXPECT_FALSE(dir.exists("store.sqlite.damaged-1"));
    SqliteKeyValueStore reopened(path);
    EXPECT_TRUE(reopened.isPersistent());
    // The 1 was lost with the in-memory store, and the file still holds its 7.
    EXPECT_EQ(reopened.getIntegerForKey("finishGateId_game2", 0), 7);
}

// A store that could not read its file at open stays in memory for its whole life, even once the
// lock is gone. Its values grow out of defaults, so writing them later would put, for example,
// gate 1 over the saved 7.
TEST(KeyValueStore, AStoreLockedForItsWholeOpenWaitNeverWritesItsFile)
{
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.setIntegerForKey("finishGateId_game2", 7));
        ASSERT_TRUE(store.setStringForKey("user_comment", "old feedback"));
        ASSERT_TRUE(store.setBoolForKey("isBaseMode", true));
        ASSERT_TRUE(store.setStringForKey("user_id", "1234561709280000"));
    }
    LockingProcess lock(path);
    ASSERT_TRUE(lock.held());
    {
        SqliteKeyValueStore store(path, kShortOpenWaitMillis);
        ASSERT_FALSE(store.isPersistent());
        EXPECT_EQ(store.getStringForKey("user_id"), "") << "nothing of the file could be read";
        EXPECT_FALSE(store.setBoolForKey("isUserAgreeYszc", true));
        EXPECT_FALSE(store.setBoolForKey("age14more", false));
        // A delete is held back like a set: the reopened store below still finds "old feedback".
        EXPECT_FALSE(store.deleteValueForKey("user_comment"));
        EXPECT_TRUE(store.getBoolForKey("isUserAgreeYszc", false)) << "the run goes on with what was set";

        lock.release();
        // Values made from defaults, as the app would make them once the file is free.
        EXPECT_FALSE(store.setStringForKey("user_id", "999999"));
        EXPECT_FALSE(store.setIntegerForKey("finishGateId_game2", 1));
        // Gives a retry timer ample time after the release. A store that had opened properly would
        // write its held changes here, but this one must not.
        director().step(2.0);
        EXPECT_FALSE(store.setFloatForKey("volume", 0.5f));
        EXPECT_FALSE(store.isPersistent());
    }
    EXPECT_FALSE(dir.exists("store.sqlite.damaged-1"));
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.getStringForKey("user_id"), "1234561709280000");
    EXPECT_EQ(reopened.getIntegerForKey("finishGateId_game2", 0), 7);
    EXPECT_EQ(reopened.getStringForKey("user_comment"), "old feedback");
    EXPECT_TRUE(reopened.getBoolForKey("isBaseMode", false));
    // These keys were set only on the store in memory, so finding one in the file would mean it
    // had written after all.
    for (const char* key : {"isUserAgreeYszc", "age14more", "volume"})
        EXPECT_FALSE(reopened.hasKey(key)) << key;
}

TEST(KeyValueStore, AStoreWaitsAtOpenForAFileAnotherProcessFrees)
{
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.setStringForKey("user_id", "1234561709280000"));
        ASSERT_TRUE(store.setIntegerForKey("finishGateId_game2", 15));
    }
    // The key is cast to BLOB because SQLite never treats a TEXT and a BLOB as equal, even with
    // the same bytes. The store finds this row below by its own lookup of "stars_1".
    LockingProcess lock(path, "INSERT OR REPLACE INTO kv VALUES (CAST('stars_1' AS BLOB), 2, 3)");
    ASSERT_TRUE(lock.held());
    // Has to be arranged before the store is built, since the constructor below blocks while it
    // waits. No short wait is passed there, so the default wait must outlast this delay.
    lock.releaseAfter(200);
    SqliteKeyValueStore store(path);
    ASSERT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getStringForKey("user_id"), "1234561709280000");
    EXPECT_EQ(store.getIntegerForKey("finishGateId_game2", 0), 15);
    EXPECT_EQ(store.getIntegerForKey("stars_1", 0), 3) << "the other process's write is read too";
    EXPECT_TRUE(store.setIntegerForKey("appUseTime_new", 41));
}

// Here the store opens before the lock is taken, so it knows the file's contents. That is why it
// may hold changes and write them later, unlike a store that was locked out at open.
TEST(KeyValueStore, ChangesMadeWhileAnotherProcessHoldsTheFileAreWrittenByTheTimerOnceItIsFree)
{
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    SqliteKeyValueStore store(path);
    ASSERT_TRUE(store.setStringForKey("user_id", "1234561709280000"));
    ASSERT_TRUE(store.setIntegerForKey("appUseTime_new", 40));
    ASSERT_TRUE(store.setStringForKey("user_comment", "old feedback"));
    {
        LockingProcess lock(path, "INSERT OR REPLACE INTO kv VALUES (CAST('stars_1' AS BLOB), 2, 3)");
        ASSERT_TRUE(lock.held());
        EXPECT_EQ(store.getStringForKey("user_id"), "1234561709280000") << "reads never turn into defaults";
        EXPECT_EQ(store.getIntegerForKey("appUseTime_new", 0), 40);
        // False means not yet written: the change is held, and the read below already gives 41.
        EXPECT_FALSE(store.setIntegerForKey("appUseTime_new", 41));
        // A held deletion hides the key at once, although the file still contains it.
        EXPECT_FALSE(store.deleteValueForKey("user_comment"));
        EXPECT_EQ(store.getIntegerForKey("appUseTime_new", 0), 41) << "a read gives the value last set";
        EXPECT_FALSE(store.hasKey("user_comment"));
        EXPECT_TRUE(store.hasHeldChanges());
        // A retry that meets the lock has to keep the changes for the next one and not drop them.
        director().step(1.0);
        EXPECT_TRUE(store.hasHeldChanges()) << "still held while the lock is";
    }
    // The lock ended with the block above, so this step is the first retry that can succeed.
    director().step(1.0);
    EXPECT_FALSE(store.hasHeldChanges());
    // A second store, opened while the first is still alive, shows that the values are in the file
    // and not just in the first store's memory.
    SqliteKeyValueStore reader(path);
    EXPECT_EQ(reader.getIntegerForKey("appUseTime_new", 0), 41);
    EXPECT_FALSE(reader.hasKey("user_comment"));
    EXPECT_EQ(reader.getIntegerForKey("stars_1", 0), 3) << "only the changed keys are written";
    EXPECT_EQ(reader.getStringForKey("user_id"), "1234561709280000");
}

TEST(KeyValueStore, HeldChangesGetOneLastTryWhenTheStoreIsDestroyed)
{
    struct Case {
        const char* name;
        bool freedBeforeTheEnd;
    };
    for (const Case c : {Case{"freed before the end", true}, Case{"held past the end", false}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.file("store.sqlite");
        // Declared outside the store's block so that, in the second case, the lock outlives the
        // store.
        std::optional<LockingProcess> holder;
        {
            SqliteKeyValueStore store(path);
            ASSERT_TRUE(store.setIntegerForKey("finishGateId_game2", 15));
            // Taken after 15 is written and before 16 is set, so 15 is on disk and 16 is a held
            // change.
            holder.emplace(path, "INSERT OR REPLACE INTO kv VALUES (CAST('stars_1' AS BLOB), 2, 3)");
            ASSERT_TRUE(holder->held());
            EXPECT_FALSE(store.setIntegerForKey("finishGateId_game2", 16));
            if (c.freedBeforeTheEnd)
                holder->release();
        }
        // Frees the file in the second case too. Otherwise the store opened below would find it
        // locked and fall back to memory.
        holder.reset();
        EXPECT_FALSE(dir.exists("store.sqlite.damaged-1"));
        SqliteKeyValueStore reopened(path);
        // With the lock gone, the destructor's try writes 16. With the lock still there the try
        // fails, and the file keeps 15.
        EXPECT_EQ(reopened.getIntegerForKey("finishGateId_game2", 0), c.freedBeforeTheEnd ? 16 : 15);
        EXPECT_EQ(reopened.getIntegerForKey("stars_1", 0), 3);
    }
}

TEST(KeyValueStore, AnUnwritableFolderFallsBackToMemory)
{
    ScratchDir dir;
    // SQLite creates a missing file but not a missing folder, and the store does not create the
    // folder either, as checked below.
    SqliteKeyValueStore store(dir.file("missing-folder/store.sqlite"));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_FALSE(store.setStringForKey("user_id", "42")) << "not durable";
    EXPECT_EQ(store.getStringForKey("user_id"), "42");
    EXPECT_FALSE(dir.exists("missing-folder"));
    // Memory is what was asked for here, so the same set counts as a success, while the fallback
    // store above reports false.
    SqliteKeyValueStore memory(":memory:");
    EXPECT_TRUE(memory.setStringForKey("user_id", "42")) << "a store asked to live in memory";
}

TEST(KeyValueStore, ASetSurvivesAKillRightAfterItReturns)
{
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
        SqliteKeyValueStore store(path);
        ASSERT_TRUE(store.setStringForKey("before", "kept"));
    }
    // The parent's store is already closed at this point. The child opens its own, because an
    // SQLite connection must not be carried across a fork.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteKeyValueStore store(path);
        // The chain is true only if all three sets reported their values as written.
        bool ok = store.setBoolForKey("isUserAgreeYszc", true) && store.setIntegerForKey("appUseTime_new", 0) &&
                  store.setStringForKey("user_comment", "a&b\n反馈");
        // No destructor, no close: the process dies with the store open.
        ::kill(::getpid(), ok ? SIGKILL : SIGTERM);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The way the child ends carries its result: SIGKILL if every set returned true, SIGTERM if
    // one did not, and an ordinary exit, which fails here, if the signal did not end it.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    SqliteKeyValueStore store(path);
    // A file left behind by a killed process must not be taken for a damaged one.
    EXPECT_TRUE(store.getSetAsidePath().empty());
    EXPECT_TRUE(store.getBoolForKey("isUserAgreeYszc", false));
    // The default of 9 tells the stored 0 apart from a missing value.
    EXPECT_EQ(store.getIntegerForKey("appUseTime_new", 9), 0);
    EXPECT_EQ(store.getStringForKey("user_comment"), "a&b\n反馈");
    EXPECT_EQ(store.getStringForKey("before"), "kept");
}
