/*
 * Holds the installed opener, checks address schemes, and delivers results by queueing them on the
 * Director.
 */
#include "platform/services/UrlOpener.h"

#include <utility>

#include "platform/director/Director.h"

namespace platform {

namespace {
UrlOpener* g_opener = nullptr;
}

UrlOpener* UrlOpener::getInstance()
{
    if (g_opener) {
        return g_opener;
    }
    static UrlOpener noOpener;
    return &noOpener;
}

void UrlOpener::setInstance(UrlOpener* opener)
{
    g_opener = opener;
}

void UrlOpener::openURL(const std::string&, Result done)
{
    report(std::move(done), false);
}

void UrlOpener::report(Result done, bool opened)
{
    // Queued even when the answer is already known, so the callback never runs inside openURL. The
    // lambda owns the callback until then.
    if (done) {
        Director::getInstance()->postToMainThread([done = std::move(done), opened] { done(opened); });
    }
}

bool UrlOpener::isOpenableUrl(const std::string& url)
{
    // A fixed scheme also keeps the address from being read as an option by the opener.
    for (const char* scheme : {"https://", "http://"}) {
        std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
