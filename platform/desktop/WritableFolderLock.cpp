#include "platform/desktop/WritableFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

WritableFolderLock::WritableFolderLock(const std::string& writableDir)
{
    // Close-on-exec: a program the app starts (the system's URL opener) must
    // not keep the folder taken after the app has ended.
    m_fd = ::open((writableDir + kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    int locked = -1;
    do {
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_state = State::Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldByAnotherCopy : State::Unavailable;
    ::close(m_fd);
    m_fd = -1;
}

WritableFolderLock::~WritableFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace platform
