// The `qumfen` program itself, started as a real process: how it ends on
// stop signals, what a second copy on the same writable folder does and
// which `--game` values it refuses.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/ScratchDir.h"

extern char** environ;

namespace {

using testsupport::ScratchDir;

// Far beyond any real start or end: only there so that a broken build fails instead of hanging.
constexpr auto kHangGuard = std::chrono::seconds(60);

// One run of the program, headless, its output into a file; killed if the test leaves it running.
class ProgramRun {
public:
    ProgramRun(const std::string& writableDir, const std::string& outputPath,
               const std::vector<std::string>& extraArgs = {})
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<std::string> args = {QUMFEN_PROGRAM, "--headless", "--writable", writableDir};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, QUMFEN_PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramRun()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool started() const { return m_pid > 0; }
    void signal(int number) const { ::kill(m_pid, number); }
    // The wait status once the program has ended; empty when it is still running at the guard.
    std::optional<int> waitForEnd()
    {
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

private:
    pid_t m_pid = -1;
};

// Whether the key-value store at `path` holds `key` (read without writing).
bool storeHasKey(const std::string& path, const std::string& key)
{
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM kv WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_blob(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            found = sqlite3_step(query) == SQLITE_ROW;
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return found;
}

// Waits until the run in `dir` has shown its main menu, which gives the user an identifier.
bool waitUntilTheMenuIsUp(const ScratchDir& dir)
{
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    while (std::chrono::steady_clock::now() < deadline) {
        if (storeHasKey(dir.file("store.sqlite"), "user_id"))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Whether this process can take the writable folder's lock now.
bool folderIsFree(const ScratchDir& dir)
{
    const int fd = ::open(dir.file("qumfen.lock").c_str(), O_RDWR | O_CLOEXEC);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return free;
}

}  // namespace

TEST(DesktopProgram, HeadlessEndsCleanlyOnEachStopSignal)
{
    for (int stop : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(stop));
        ScratchDir dir;
        ProgramRun run(dir.path(), dir.file("output.txt"));
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(waitUntilTheMenuIsUp(dir)) << dir.read("output.txt");
        run.signal(stop);
        const std::optional<int> status = run.waitForEnd();
        ASSERT_TRUE(status.has_value()) << "still running after the signal";
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(*status), 0) << dir.read("output.txt");
        EXPECT_TRUE(folderIsFree(dir));
        EXPECT_TRUE(storeHasKey(dir.file("store.sqlite"), "user_id"));
    }
}

TEST(DesktopProgram, ASecondCopyOnTheSameFolderSaysSoAndEndsWithoutOpeningEitherStore)
{
    ScratchDir dir;
    ProgramRun first(dir.path(), dir.file("first.txt"));
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(waitUntilTheMenuIsUp(dir)) << dir.read("first.txt");
    // The first copy keeps its files open; a second copy that opened a store would make it anew here.
    for (const char* name : {"store.sqlite", "user_record.db3"})
        ASSERT_EQ(std::rename(dir.file(name).c_str(), dir.file(std::string(name) + ".first").c_str()), 0) << name;

    ProgramRun second(dir.path(), dir.file("second.txt"));
    ASSERT_TRUE(second.started());
    const std::optional<int> status = second.waitForEnd();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_NE(dir.read("second.txt").find("qumfen is already open with the folder " + dir.path()), std::string::npos)
        << dir.read("second.txt");
    EXPECT_FALSE(dir.exists("store.sqlite"));
    EXPECT_FALSE(dir.exists("user_record.db3"));

    first.signal(SIGTERM);
    const std::optional<int> firstStatus = first.waitForEnd();
    ASSERT_TRUE(firstStatus.has_value());
    EXPECT_TRUE(WIFEXITED(*firstStatus) && WEXITSTATUS(*firstStatus) == 0) << dir.read("first.txt");
}

TEST(DesktopProgram, AGameValueWithoutAGameEndsWithTheListOfGamesAndTheUsage)
{
    const char* const values[] = {"7", "0", "-636", "0636", "+24", "636x", "abc", "99999999999"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        ScratchDir dir;
        ProgramRun run(dir.path(), dir.file("output.txt"), {"--game", value});
        ASSERT_TRUE(run.started());
        const std::optional<int> status = run.waitForEnd();
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 2);
        EXPECT_EQ(
            dir.read("output.txt"),
            "D/main: main\n--game wants one of 636, 24, 22, 11, 13, 2\nusage: qumfen [--size WxH] [--resources DIR] "
            "[--writable DIR] [--headless] [--tour DIR] [--game N]\n");
        EXPECT_FALSE(dir.exists("store.sqlite"));
    }
}
