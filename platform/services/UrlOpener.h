#pragma once
// Shows a web page in the system browser. This base class opens nothing and
// is used when no real opener is installed.

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // The installed opener; before any is installed, one that opens nothing.
    static UrlOpener* getInstance();
    // Installs `opener` (not owned); null goes back to the one that opens nothing.
    static void setInstance(UrlOpener* opener);

    // Asks the system to show `url`; false when it could not be handed over.
    virtual bool openURL(const std::string& url) { (void)url; return false; }

    // Only http:// and https:// addresses are ever handed to the system.
    static bool isOpenableUrl(const std::string& url);
};

}  // namespace platform
