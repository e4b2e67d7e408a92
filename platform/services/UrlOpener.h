#pragma once
// Shows a web page in the system browser. This base class opens nothing and
// is used when no real opener is installed. Whether a page was shown comes
// back on the main thread, on a later frame, through the Director's queue.

#include <functional>
#include <string>

namespace platform {

class UrlOpener {
public:
    // Told on the main thread whether the system showed the page.
    using Result = std::function<void(bool opened)>;

    virtual ~UrlOpener() = default;
    // The installed opener; before any is installed, one that opens nothing.
    static UrlOpener* getInstance();
    // Installs `opener` (not owned); null goes back to the one that opens nothing.
    static void setInstance(UrlOpener* opener);

    // Asks the system to show `url`; `done` (may be empty) hears whether it
    // did: false for an address that is not openable and when the system's
    // opener fails. This one opens nothing and reports false.
    virtual void openURL(const std::string& url, Result done = {});

    // Only http:// and https:// addresses are ever handed to the system.
    static bool isOpenableUrl(const std::string& url);

protected:
    // Posts `done(opened)` to the main thread (nothing when `done` is empty).
    static void report(Result done, bool opened);
};

}  // namespace platform
