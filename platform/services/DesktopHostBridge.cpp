/*
 * Plays the host in memory: lookups are checked against the settings' class path and two fixed
 * method and signature pairs, and calls act only on what those lookups produced. The expected
 * order is a static lookup, the call that yields the activity, an instance lookup, then the call
 * that hands over the boolean. Each step, failed or not, passes through one logging function, so
 * the log shows where a chain broke.
 */
#include "platform/services/DesktopHostBridge.h"

#include <cstdio>

#include "platform/services/Settings.h"

namespace platform {

namespace {

const char* const kActivityMethod = "rtnActivity";
const char* const kActivitySignature = "()Ljava/lang/Object;";
const char* const kConsentMethod = "isUserAgreeYszc";
const char* const kConsentSignature = "(Z)V";
// The one activity object the desktop host hands out.
const int kActivityId = 1;

}  // namespace

bool DesktopHostBridge::hasClass(const std::string& className) const
{
    // Read from the settings at each lookup, so a changed class path takes effect on the next one.
    return className == Settings::getInstance()->getHostActivityClassPath();
}

bool DesktopHostBridge::hasMethod(const std::string& methodName, const std::string& signature, bool isStatic) const
{
    // The static flag picks the one pair that can match, so asking for the right name with the
    // wrong kind of lookup fails.
    if (isStatic) {
        return methodName == kActivityMethod && signature == kActivitySignature;
    }
    return methodName == kConsentMethod && signature == kConsentSignature;
}

bool DesktopHostBridge::lookup(HostMethodInfo& info, const std::string& kind, const std::string& className,
                               const std::string& methodName, const std::string& signature, bool isStatic)
{
    info = HostMethodInfo();
    info.className = className;
    info.methodName = methodName;
    info.signature = signature;
    info.isStatic = isStatic;
    // An unknown class settles the answer before the method is checked; the names stay in info
    // even then, so a later call with it is still logged in full.
    info.valid = hasClass(className) && hasMethod(methodName, signature, isStatic);
    record({kind, className, methodName, signature, info.valid, false});
    return info.valid;
}

bool DesktopHostBridge::getStaticMethodInfo(HostMethodInfo& info, const std::string& className,
                                            const std::string& methodName, const std::string& signature)
{
    return lookup(info, "getStaticMethodInfo", className, methodName, signature, true);
}

bool DesktopHostBridge::getMethodInfo(HostMethodInfo& info, const std::string& className, const std::string& methodName,
                                      const std::string& signature)
{
    return lookup(info, "getMethodInfo", className, methodName, signature, false);
}

HostObject DesktopHostBridge::callStaticObjectMethod(const HostMethodInfo& info)
{
    HostObject activity;
    bool reached = info.valid && info.isStatic;
    // With a valid method but no activity the result keeps id 0, and the log entry counts as
    // failed.
    if (reached && hasActivity()) {
        activity.className = info.className;
        activity.id = kActivityId;
    }
    record({"callStaticObjectMethod", info.className, info.methodName, info.signature, !activity.isNull(), false});
    return activity;
}

void DesktopHostBridge::callVoidMethod(const HostObject& object, const HostMethodInfo& info, bool arg)
{
    // The object must come from the class the method was looked up in; a mismatch is logged as
    // failed and changes nothing.
    bool reached = info.valid && !info.isStatic && !object.isNull() && object.className == info.className;
    record({"callVoidMethod", info.className, info.methodName, info.signature, reached, arg});
    // A subclass may accept more methods through hasMethod; their arguments are logged but don't
    // count as consent states.
    if (reached && info.methodName == kConsentMethod) {
        m_consentStates.push_back(arg);
    }
}

void DesktopHostBridge::record(const HostCall& call)
{
    m_calls.push_back(call);
    if (m_echo) {
        std::fprintf(stderr, "host: %s %s.%s%s%s%s\n", call.kind.c_str(), call.className.c_str(),
                     call.methodName.c_str(), call.signature.c_str(),
                     call.kind == "callVoidMethod" ? (call.arg ? " true" : " false") : "",
                     call.succeeded ? "" : " (failed)");
    }
}

void DesktopHostBridge::clear()
{
    m_calls.clear();
    m_consentStates.clear();
}

}  // namespace platform
