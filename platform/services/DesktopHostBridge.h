#pragma once
// The desktop's stand-in for the host activity. It has one class, the
// settings' host activity class path, with the static method "rtnActivity"
// "()Ljava/lang/Object;" returning the activity and the instance method
// "isUserAgreeYszc" "(Z)V" receiving the consent state. Every call is kept in
// a log; with echo on, each is also printed on standard error.

#include <string>
#include <vector>

#include "platform/services/HostBridge.h"

namespace platform {

struct HostCall {
    // "getStaticMethodInfo", "callStaticObjectMethod", "getMethodInfo" or "callVoidMethod".
    std::string kind;
    std::string className;
    std::string methodName;
    std::string signature;
    // Lookups: found; calls: the call reached the host.
    bool succeeded = false;
    // The boolean argument of callVoidMethod.
    bool arg = false;
};

class DesktopHostBridge : public HostBridge {
public:
    explicit DesktopHostBridge(bool echo = true) : m_echo(echo) {}

    // HostBridge, as documented there, each call also logged.
    bool getStaticMethodInfo(HostMethodInfo& info, const std::string& className, const std::string& methodName,
                             const std::string& signature) override;
    HostObject callStaticObjectMethod(const HostMethodInfo& info) override;
    bool getMethodInfo(HostMethodInfo& info, const std::string& className, const std::string& methodName,
                       const std::string& signature) override;
    void callVoidMethod(const HostObject& object, const HostMethodInfo& info, bool arg) override;

    // Every call so far, oldest first.
    const std::vector<HostCall>& calls() const { return m_calls; }
    // The consent states the host activity received, oldest first.
    const std::vector<bool>& consentStates() const { return m_consentStates; }
    // Forgets the log and the consent states.
    void clear();

protected:
    // Whether the host has the class / the method / an activity to return.
    virtual bool hasClass(const std::string& className) const;
    virtual bool hasMethod(const std::string& methodName, const std::string& signature, bool isStatic) const;
    virtual bool hasActivity() const { return true; }

private:
    bool lookup(HostMethodInfo& info, const std::string& kind, const std::string& className,
                const std::string& methodName, const std::string& signature, bool isStatic);
    void record(const HostCall& call);

    bool m_echo;
    std::vector<HostCall> m_calls;
    std::vector<bool> m_consentStates;
};

}  // namespace platform
