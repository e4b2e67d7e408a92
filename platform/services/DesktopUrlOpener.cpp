#include "platform/services/DesktopUrlOpener.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : m_program(std::move(program)) {}

DesktopUrlOpener::~DesktopUrlOpener()
{
    reap(true);
}

bool DesktopUrlOpener::openURL(const std::string& url)
{
    reap(false);
    if (!isOpenableUrl(url)) {
        return false;
    }
    std::string program = m_program;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp rather than fork: safe with the HTTP worker running, and no shell.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    m_children.push_back(child);
    return true;
}

void DesktopUrlOpener::reap(bool wait)
{
    auto finished = [wait](pid_t child) {
        return ::waitpid(child, nullptr, wait ? 0 : WNOHANG) != 0;
    };
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(), finished), m_children.end());
}

}  // namespace platform
