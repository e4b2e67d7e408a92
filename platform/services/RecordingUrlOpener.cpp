/*
 * Logs each address before judging it, so refused ones appear in the list too.
 */
#include "platform/services/RecordingUrlOpener.h"

#include <utility>

namespace platform {

void RecordingUrlOpener::openURL(const std::string& url, Result done)
{
    m_urls.push_back(url);
    report(std::move(done), m_result && isOpenableUrl(url));
}

}  // namespace platform
