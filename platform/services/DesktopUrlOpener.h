#pragma once
// Opens pages with the desktop's opener program ("xdg-open"), started with an
// argument vector (never through a shell) and not waited for; finished
// openers are reaped on later calls and at destruction.

#include <string>
#include <sys/types.h>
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

    // False for anything but http(s) addresses and when the program cannot start.
    bool openURL(const std::string& url) override;

private:
    void reap(bool wait);

    std::string m_program;
    std::vector<pid_t> m_children;
};

}  // namespace platform
