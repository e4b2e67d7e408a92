/*
 * Forks a child that keeps an SQLite file in an exclusive transaction, and steers it through two
 * pipes. The child answers with one byte once it has the lock or has failed, and the constructor
 * blocks until then. The child next waits for a delay in milliseconds, commits and exits. The
 * separate process matters because SQLite's file locks are then contested as between two programs.
 */
#include "tests/support/LockingProcess.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

[[noreturn]] void holdLock(const std::string& path, const std::string& sqlInside, int ready, int command)
{
    sqlite3* db = nullptr;
    const bool held =
        sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK &&
        (sqlInside.empty() || sqlite3_exec(db, sqlInside.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    const char answer = held ? 'H' : 'F';
    const bool told = ::write(ready, &answer, 1) == 1;
    int delayMillis = 0;
    // End of file (the test went away) releases at once.
    if (told && ::read(command, &delayMillis, sizeof delayMillis) == sizeof delayMillis && delayMillis > 0)
        ::usleep(static_cast<useconds_t>(delayMillis) * 1000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // No destructors or gtest teardown of the parent's copy.
    ::_exit(held ? 0 : 1);
}

}  // namespace

LockingProcess::LockingProcess(const std::string& path, const std::string& sqlInside)
{
    int ready[2] = {-1, -1};
    int command[2] = {-1, -1};
    if (::pipe(ready) != 0)
        return;
    if (::pipe(command) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    m_child = ::fork();
    if (m_child == 0) {
        ::close(ready[0]);
        ::close(command[1]);
        // Never returns, so the child can't run on into the parent's half of the constructor.
        holdLock(path, sqlInside, ready[1], command[0]);
    }
    ::close(ready[1]);
    ::close(command[0]);
    m_command = command[1];
    char answer = 0;
    // If the child dies without answering, the read ends with 0 bytes, because the parent has
    // closed its own copy of the write end.
    m_held = m_child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'H';
    ::close(ready[0]);
}

LockingProcess::~LockingProcess()
{
    release();
}

void LockingProcess::releaseAfter(int millis)
{
    // The pipe is used once. After releaseAfter(200), a call to release() sends nothing more and
    // simply waits for the child to finish its 200 ms.
    if (m_command >= 0) {
        (void)!::write(m_command, &millis, sizeof millis);
        ::close(m_command);
        m_command = -1;
    }
    m_held = false;
}

void LockingProcess::release()
{
    // Must come before the wait: the child is blocked reading the command pipe and would otherwise
    // never exit.
    releaseAfter(0);
    if (m_child > 0) {
        int status = 0;
        ::waitpid(m_child, &status, 0);
        // Makes a second call, such as the destructor's after an explicit release(), do nothing.
        m_child = -1;
    }
}

}  // namespace testsupport
