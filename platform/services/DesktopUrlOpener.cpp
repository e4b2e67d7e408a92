/*
 * Starts the opener program for an allowed address and reports its exit status from a thread that
 * waits for it. Each openURL() first joins the threads that are done, so the list does not grow
 * with every page opened.
 */
#include "platform/services/DesktopUrlOpener.h"

#include <algorithm>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace platform {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : m_program(std::move(program)) {}

DesktopUrlOpener::~DesktopUrlOpener()
{
    for (Reaper& reaper : m_reapers) {
        reaper.thread.join();
    }
}

void DesktopUrlOpener::openURL(const std::string& url, Result done)
{
    joinFinishedReapers();
    if (!isOpenableUrl(url)) {
        report(std::move(done), false);
        return;
    }
    // The argument vector needs writable strings, hence the copies.
    std::string program = m_program;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp rather than fork: safe with the HTTP worker running, and no shell.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        report(std::move(done), false);
        return;
    }
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([child, finished, done = std::move(done)]() mutable {
        int status = 0;
        pid_t reaped = 0;
        // A signal can interrupt the wait, which is then taken up again.
        do {
            reaped = ::waitpid(child, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        // Exit status 0 reports true; status 3 or death by a signal reports false.
        report(std::move(done), reaped == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        *finished = true;
    });
    m_reapers.push_back(Reaper{std::move(thread), std::move(finished)});
}

void DesktopUrlOpener::joinFinishedReapers()
{
    auto joinIfFinished = [](Reaper& reaper) {
        if (!*reaper.finished) {
            return false;
        }
        reaper.thread.join();
        return true;
    };
    // Each thread is joined before its entry is erased, since destroying a joinable std::thread
    // terminates the process.
    m_reapers.erase(std::remove_if(m_reapers.begin(), m_reapers.end(), joinIfFinished), m_reapers.end());
}

}  // namespace platform
