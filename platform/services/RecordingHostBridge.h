#pragma once
// The desktop host for tests: logs silently and can be told to fail the way
// a device can (the class missing, a method missing, no activity returned).

#include <string>

#include "platform/services/DesktopHostBridge.h"

namespace platform {

class RecordingHostBridge : public DesktopHostBridge {
public:
    enum class Mode { Normal, ClassMissing, MethodMissing, NoActivity };

    RecordingHostBridge() : DesktopHostBridge(false) {}
    // How the host fails from now on (Normal: it does not).
    void setMode(Mode mode) { m_mode = mode; }
    // With MethodMissing, the method that is missing (default "isUserAgreeYszc").
    void setMissingMethod(const std::string& methodName) { m_missingMethod = methodName; }

protected:
    bool hasClass(const std::string& className) const override;
    bool hasMethod(const std::string& methodName, const std::string& signature, bool isStatic) const override;
    bool hasActivity() const override { return m_mode != Mode::NoActivity; }

private:
    Mode m_mode = Mode::Normal;
    std::string m_missingMethod = "isUserAgreeYszc";
};

}  // namespace platform
