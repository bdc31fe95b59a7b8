/*
 * Answers the client's Java calls from a table of C++ functions. The constructor fills it through
 * Add; Call finds a method by name, compares the full signature and runs the body. Log-in, log-out
 * and account switch reply through Java::Post, so their message comes with a later delivery and
 * not inside the call. Some bodies capture this, so the object has to stay where it was built.
 */
#include "engine/java/DesktopJavaSide.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/java/Java.h"
#include "engine/machine/Machine.h"
#include "engine/world/Time.h"

#include <ctime>
#include <utility>

namespace vantor::engine {
namespace {

double GetCpuTime() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

auto Answer(JavaValue value) {
    return [value](const JavaCall&) { return value; };
}

auto Reply(std::string message) {
    return [message](const JavaCall&) {
        Java::Post(message);
        return JavaValue();
    };
}

JavaValue Decline(const JavaCall& call) {
    Log::Warning("{} is not available on the desktop", call.method);
    return {};
}

} // namespace

DesktopJavaSide::DesktopJavaSide() : mLastCpuTime(GetCpuTime()), mLastRealTime(Time::GetRealTime()) {
    Add("getImei", "()S", Answer(Machine::GetId()));
    Add("getSubChannelId", "()I", Answer(0));
    Add("IsNotchScreen", "()Z", Answer(false));
    Add("GetDeviceTemperature", "()F", Answer(0.0f));
    Add("GetScreenBrightness", "()F", [this](const JavaCall&) { return mBrightness; });
    Add("getProcessCpuRate", "()I", [this](const JavaCall&) { return MeasureCpuRate(); });
    Add("CheckFunction", "(S)Z", [this](const JavaCall& call) {
        // Call has matched the signature, so there is exactly one argument. It may still be a null
        // string, which gives false.
        const auto* name = std::get_if<std::string>(&call.arguments[0]);
        return name && mMethods.contains(*name);
    });

    // Doubled braces make fmt write single ones, and .8 keeps at most the first eight characters
    // of the id.
    Add("CallSDKLogin", "()V", Reply(fmt::format(R"(AuthSuccess#{{"uid":"guest-{:.8}"}})", Machine::GetId())));
    Add("CallSDKLogout", "()V", Reply("LogoutSuccess"));
    Add("CallSDKSwitchLogin", "()V", Reply("SwitchAccount"));

    Add("CallPreSDKPay", "()S", Answer(std::string()));
    Add("CallSDKPay", "(SSSSIIIISSSSISSSS)V", Decline);
    for (const char* name : {"CallSDKShowAccountCenter", "CallSDKShowMenu", "ShowQuitAlert"})
        Add(name, "()V", Decline);
    for (const char* name : {"jumpWebView", "openPhoto", "openCamera"})
        Add(name, "(S)V", Decline);

    for (const char* name : {"hideSplash", "CallSDKHideMenu", "RequestVoicePermissions"})
        Add(name, "()V");
    for (const char* name : {"CallSetUID", "CallSDKSendData", "PushSetTag"})
        Add(name, "(S)V");
    Add("CallGameLog", "(I)V");
    Add("SetCrashReportAppInfo", "(SS)V");
    Add("PushRegister", "(SSSSS)V");
}

void DesktopJavaSide::Add(std::string name, std::string_view kinds, Body body) {
    // Each S is replaced, so (IS)V becomes (ILjava/lang/String;)V. The name alone is the key:
    // adding it again replaces the earlier entry, whatever its kinds.
    mMethods[std::move(name)] = {ReplaceAll(kinds, "S", "Ljava/lang/String;"), std::move(body)};
}

JavaValue DesktopJavaSide::Call(const JavaCall& call) {
    const Method* method = FindValue(mMethods, call.method);
    // A wrong kind of argument or result fails just like an unknown name.
    if (!method || method->signature != call.GetSignature())
        throw Error("the activity has no method {}{}", call.method, call.GetSignature());
    return method->body ? method->body(call) : JavaValue();
}

void DesktopJavaSide::CallOnInterfaceThread(JavaCall call) {
    // The call runs at once on the calling thread; its result is dropped and an Error goes to the
    // log.
    try {
        Call(call);
    } catch (const Error& failure) {
        Log::Error("{}", failure.what());
    }
}

bool DesktopJavaSide::AskAboutActivity(const std::string& className, const std::string& method) {
    if (className != "com.vexo.util.JavaUtil" || method != "CheckIsSimulator")
        throw Error("there is no Java method {}.{}", className, method);
    return false;
}

std::int32_t DesktopJavaSide::MeasureCpuRate() {
    const double cpuTime = GetCpuTime();
    const double realTime = Time::GetRealTime();
    // Each exchange stores the new reading and returns the old, so the next call measures from
    // here. With 0.05 s used in 0.2 s the answer is 25.
    const double used = cpuTime - std::exchange(mLastCpuTime, cpuTime);
    const double passed = realTime - std::exchange(mLastRealTime, realTime);
    // Over less than a millisecond the two clocks' steps would make up the answer.
    return static_cast<std::int32_t>(100 * used / std::max(passed, 1e-3));
}

} // namespace vantor::engine
