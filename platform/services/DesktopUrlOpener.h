#pragma once
// Opens pages with the desktop's opener program ("xdg-open"), started with an
// argument vector (never through a shell). A reaper thread per start waits
// for the program, so no finished opener is left behind as a zombie, and
// reports its exit (0 = opened) to the main thread without holding up a
// frame. Destruction waits for the openers still running.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace platform {

class DesktopUrlOpener : public UrlOpener {
public:
    // `program` is looked up on PATH when an address is opened.
    explicit DesktopUrlOpener(std::string program = "xdg-open");
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    // Reports false for anything but http(s) addresses, when the program
    // cannot start and when it exits with a failure.
    void openURL(const std::string& url, Result done = {}) override;

private:
    struct Reaper {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void joinFinishedReapers();

    std::string m_program;
    std::vector<Reaper> m_reapers;
};

}  // namespace platform
