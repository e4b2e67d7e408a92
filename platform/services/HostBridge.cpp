/*
 * Holds the installed bridge and supplies a base HostBridge when there is none, so callers of
 * getInstance() need no null check.
 */
#include "platform/services/HostBridge.h"

namespace platform {

namespace {
HostBridge* g_bridge = nullptr;
}

HostBridge* HostBridge::getInstance()
{
    if (g_bridge) {
        return g_bridge;
    }
    static HostBridge noHost;
    return &noHost;
}

void HostBridge::setInstance(HostBridge* bridge)
{
    g_bridge = bridge;
}

bool HostBridge::getStaticMethodInfo(HostMethodInfo& info, const std::string&, const std::string&, const std::string&)
{
    // Cleared so that the result of an earlier successful lookup does not stay behind as valid.
    info = HostMethodInfo();
    return false;
}

HostObject HostBridge::callStaticObjectMethod(const HostMethodInfo&)
{
    return HostObject();
}

bool HostBridge::getMethodInfo(HostMethodInfo& info, const std::string&, const std::string&, const std::string&)
{
    info = HostMethodInfo();
    return false;
}

void HostBridge::callVoidMethod(const HostObject&, const HostMethodInfo&, bool) {}

}  // namespace platform
