#pragma once
// Another process holding an SQLite file locked, as a second copy of the app
// in the middle of a write would: a forked child that takes an exclusive
// lock, optionally writes inside it, and commits when told.

#include <string>
#include <sys/types.h>

namespace testsupport {

class LockingProcess {
public:
    // Starts the child and waits until it holds the lock on `path`, having
    // run `sqlInside` (if any) in the locked transaction; held() tells
    // whether it got that far.
    explicit LockingProcess(const std::string& path, const std::string& sqlInside = "");
    // Releases the lock and waits for the child.
    ~LockingProcess();
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;

    bool held() const { return m_held; }
    // Commits and ends the lock; returns once the child has ended.
    void release();
    // Tells the child to commit `millis` from now and returns at once, so
    // that the caller can be waiting for the file meanwhile.
    void releaseAfter(int millis);

private:
    pid_t m_child = -1;
    int m_command = -1;
    bool m_held = false;
};

}  // namespace testsupport
