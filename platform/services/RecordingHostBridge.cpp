/*
 * Simulates a missing class or method by answering false before the desktop host is asked; in
 * other modes the desktop host's own answer stands, so Normal adds no failures.
 */
#include "platform/services/RecordingHostBridge.h"

namespace platform {

bool RecordingHostBridge::hasClass(const std::string& className) const
{
    return m_mode != Mode::ClassMissing && DesktopHostBridge::hasClass(className);
}

bool RecordingHostBridge::hasMethod(const std::string& methodName, const std::string& signature, bool isStatic) const
{
    if (m_mode == Mode::MethodMissing && methodName == m_missingMethod) {
        return false;
    }
    return DesktopHostBridge::hasMethod(methodName, signature, isStatic);
}

}  // namespace platform
