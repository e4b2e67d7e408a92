#pragma once
// A URL opener for tests: logs every address and opens nothing.

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace platform {

class RecordingUrlOpener : public UrlOpener {
public:
    // Logs `url` and reports, on a later frame, what setResult() chose (true
    // by default), false for addresses the system would never be given.
    void openURL(const std::string& url, Result done = {}) override;

    // What later openURL() calls report.
    void setResult(bool result) { m_result = result; }
    // Every address asked for, oldest first.
    const std::vector<std::string>& urls() const { return m_urls; }
    // Forgets the log.
    void clear() { m_urls.clear(); }

private:
    std::vector<std::string> m_urls;
    bool m_result = true;
};

}  // namespace platform
