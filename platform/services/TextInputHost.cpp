/*
 * Keeps one unowned pointer to the installed host, with a static do-nothing host standing in while
 * it is null.
 */
#include "platform/services/TextInputHost.h"

namespace platform {

namespace {
TextInputHost* g_host = nullptr;
}

TextInputHost* TextInputHost::getInstance()
{
    if (g_host)
        return g_host;
    static TextInputHost noHost;
    return &noHost;
}

void TextInputHost::setInstance(TextInputHost* host)
{
    g_host = host;
}

}  // namespace platform
