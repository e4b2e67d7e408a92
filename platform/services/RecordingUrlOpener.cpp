#include "platform/services/RecordingUrlOpener.h"

namespace platform {

bool RecordingUrlOpener::openURL(const std::string& url)
{
    m_urls.push_back(url);
    return m_result && isOpenableUrl(url);
}

}  // namespace platform
