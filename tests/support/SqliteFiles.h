#pragma once
// What the store tests do to an SQLite file from outside the code under test:
// damage a page of it, or hold it locked from a second connection.

#include <string>

struct sqlite3;

namespace testsupport {

// Overwrites page `page` (1-based, 4096-byte pages) of the file with garbage;
// a test failure when the file cannot be opened.
void damagePage(const std::string& path, int page);

// An exclusive lock on an SQLite file, held by a second connection from
// construction until release() or destruction.
class ExclusiveLock {
public:
    // Opens the file and takes the lock; held() tells whether both worked.
    explicit ExclusiveLock(const std::string& path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    // True while the lock is held.
    bool held() const { return m_held; }
    // Ends the lock and closes the connection (nothing when already released).
    void release();

private:
    sqlite3* m_holder = nullptr;
    bool m_held = false;
};

}  // namespace testsupport
