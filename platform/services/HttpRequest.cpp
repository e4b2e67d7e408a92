#include "platform/services/HttpRequest.h"

namespace platform {

void HttpRequest::cancel()
{
    m_cancelled = true;
    // Releases whatever the callback captured (often the sender itself).
    m_callback = nullptr;
}

}  // namespace platform
