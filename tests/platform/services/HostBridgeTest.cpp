#include <gtest/gtest.h>

#include "platform/services/RecordingHostBridge.h"
#include "platform/services/Settings.h"

using platform::HostBridge;
using platform::HostMethodInfo;
using platform::HostObject;
using platform::RecordingHostBridge;

namespace {

// The app's way of telling the host the consent state: both lookups and the
// activity must succeed before the instance method is called.
void tellHost(HostBridge& bridge, bool agreed)
{
    const std::string& activityClass = platform::Settings::getInstance()->getHostActivityClassPath();
    HostMethodInfo staticInfo;
    HostObject activity;
    // In these signatures the parentheses hold the parameters and the return type follows: this
    // one takes nothing and returns an object, while (Z)V takes a boolean and returns nothing.
    if (bridge.getStaticMethodInfo(staticInfo, activityClass, "rtnActivity", "()Ljava/lang/Object;")) {
        activity = bridge.callStaticObjectMethod(staticInfo);
    }
    HostMethodInfo method;
    // The lookup stands left of the && and so runs even when there is no activity. The expected
    // logs below rely on that order.
    if (bridge.getMethodInfo(method, activityClass, "isUserAgreeYszc", "(Z)V") && !activity.isNull()) {
        bridge.callVoidMethod(activity, method, agreed);
    }
}

}  // namespace

TEST(HostBridge, TheRecorderFailsTheWayItIsTold)
{
    struct Case {
        const char* name;
        RecordingHostBridge::Mode mode;
        const char* missingMethod;
        // Each case makes one attempt, so this is 1 when the state gets through and 0 otherwise.
        std::size_t consentCalls;
        std::vector<std::string> kinds;
    };
    // A failed lookup is still logged, but the call that depends on it is not made. With no
    // activity, the static call does happen and returns null, so the log stops after the second
    // lookup.
    const Case cases[] = {
        {"normal",
         RecordingHostBridge::Mode::Normal,
         "",
         1,
         {"getStaticMethodInfo", "callStaticObjectMethod", "getMethodInfo", "callVoidMethod"}},
        {"class missing", RecordingHostBridge::Mode::ClassMissing, "", 0, {"getStaticMethodInfo", "getMethodInfo"}},
        {"static method missing",
         RecordingHostBridge::Mode::MethodMissing,
         "rtnActivity",
         0,
         {"getStaticMethodInfo", "getMethodInfo"}},
        {"instance method missing",
         RecordingHostBridge::Mode::MethodMissing,
         "isUserAgreeYszc",
         0,
         {"getStaticMethodInfo", "callStaticObjectMethod", "getMethodInfo"}},
        {"no activity",
         RecordingHostBridge::Mode::NoActivity,
         "",
         0,
         {"getStaticMethodInfo", "callStaticObjectMethod", "getMethodInfo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHostBridge bridge;
        bridge.setMode(c.mode);
        // An empty name means that no single method is to be missing.
        if (*c.missingMethod) {
            bridge.setMissingMethod(c.missingMethod);
        }
        tellHost(bridge, true);
        EXPECT_EQ(bridge.consentStates().size(), c.consentCalls);
        std::vector<std::string> kinds;
        for (const auto& call : bridge.calls()) {
            kinds.push_back(call.kind);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST(HostBridge, TheHostReceivesEachConsentState)
{
    RecordingHostBridge bridge;
    tellHost(bridge, true);
    tellHost(bridge, false);
    // Both states arrive in order, so false is passed on like true and not taken for the lack of
    // an answer.
    EXPECT_EQ(bridge.consentStates(), (std::vector<bool>{true, false}));
    const auto& last = bridge.calls().back();
    EXPECT_EQ(last.methodName, "isUserAgreeYszc");
    EXPECT_EQ(last.signature, "(Z)V");
    EXPECT_TRUE(last.succeeded);
    EXPECT_FALSE(last.arg);
}

TEST(HostBridge, WrongNamesSignaturesAndObjectsAreSilent)
{
    RecordingHostBridge bridge;
    const std::string activityClass = platform::Settings::getInstance()->getHostActivityClassPath();
    HostMethodInfo info;
    EXPECT_FALSE(bridge.getStaticMethodInfo(info, "org/other/Activity", "rtnActivity", "()Ljava/lang/Object;"));
    EXPECT_FALSE(bridge.getStaticMethodInfo(info, activityClass, "rtnActivity", "()V"));
    EXPECT_FALSE(info.valid);
    // Calling through the info left invalid by the failed lookups gives a null object and no
    // error.
    EXPECT_TRUE(bridge.callStaticObjectMethod(info).isNull());
    // The name is right but the parameter is an int, so the signature has to match as well.
    EXPECT_FALSE(bridge.getMethodInfo(info, activityClass, "isUserAgreeYszc", "(I)V"));
    ASSERT_TRUE(bridge.getMethodInfo(info, activityClass, "isUserAgreeYszc", "(Z)V"));
    // The method is valid here and only the object is null, which is enough for no state to be
    // recorded.
    bridge.callVoidMethod(HostObject(), info, true);
    EXPECT_TRUE(bridge.consentStates().empty());

    // With nothing installed there is no host: every lookup fails.
    HostBridge::setInstance(nullptr);
    // getInstance is dereferenced right after null was installed, so it must still return a
    // bridge, one whose lookups fail.
    tellHost(*HostBridge::getInstance(), true);
    EXPECT_FALSE(HostBridge::getInstance()->getMethodInfo(info, activityClass, "isUserAgreeYszc", "(Z)V"));
}
