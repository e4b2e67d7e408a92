#pragma once
// Calls from native code into the host activity: look a method up by class
// path, name and type signature, then call it. Every failure is silent: a
// lookup that fails returns false, a call with a method that was not found or
// with a null object does nothing. This base class has no host: every lookup
// fails.

#include <string>

namespace platform {

// A method found by a lookup.
struct HostMethodInfo {
    std::string className;
    std::string methodName;
    std::string signature;
    bool isStatic = false;
    bool valid = false;
};

// A handle on an object of the host; id 0 is the null object.
struct HostObject {
    std::string className;
    int id = 0;
    bool isNull() const { return id == 0; }
};

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // The installed bridge; before any is installed, one without a host.
    static HostBridge* getInstance();
    // Installs `bridge` (not owned); null goes back to the one without a host.
    static void setInstance(HostBridge* bridge);

    // Finds a static method; false (and `info` invalid) when the class or method is missing.
    virtual bool getStaticMethodInfo(HostMethodInfo& info, const std::string& className, const std::string& methodName,
                                     const std::string& signature);
    // Calls a static method that returns an object; the null object when it cannot.
    virtual HostObject callStaticObjectMethod(const HostMethodInfo& info);
    // Finds an instance method; false (and `info` invalid) when the class or method is missing.
    virtual bool getMethodInfo(HostMethodInfo& info, const std::string& className, const std::string& methodName,
                               const std::string& signature);
    // Calls an instance method taking one boolean; nothing for a null object or invalid method.
    virtual void callVoidMethod(const HostObject& object, const HostMethodInfo& info, bool arg);
};

}  // namespace platform
