#pragma once
// One copy of the app per writable folder: an flock'd file in the folder,
// held for the life of the object. The system lets go of it when the
// process ends, however it ends, so a crash never leaves the folder taken.

#include <string>

namespace platform {

class WritableFolderLock {
public:
    enum class State {
        Held,               // this process has the folder
        HeldByAnotherCopy,  // another process has it
        Unavailable,        // the lock file cannot be made (the folder is not writable)
    };

    // Takes the lock on `writableDir` (with a trailing separator) without waiting.
    explicit WritableFolderLock(const std::string& writableDir);
    ~WritableFolderLock();
    WritableFolderLock(const WritableFolderLock&) = delete;
    WritableFolderLock& operator=(const WritableFolderLock&) = delete;

    State state() const { return m_state; }

    // The lock file's name inside the writable folder.
    static constexpr const char* kFileName = "qumfen.lock";

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

}  // namespace platform
