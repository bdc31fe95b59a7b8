#include "base/Error.h"
#include "base/Log.h"
#include "core/GameTool.h"
#include "core/tools/JavaUtils.h"
#include "engine/java/Java.h"

namespace vantor {
namespace {

using engine::Java;
using engine::JavaKind;
using engine::JavaValue;
using OptionalText = std::optional<std::string>;

template <class Work>
void LoggingFailure(Work&& work) {
    try {
        work();
    } catch (const Error& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace

template <class Result>
Result GameTool::CallAndroidFunc(std::string funcName, std::vector<JavaValue> paramArr) {
    JavaValue value;
    const auto call = [&](JavaKind kind) {
        LoggingFailure([&] { value = Java::GetSide().Call({std::move(funcName), std::move(paramArr), kind}); });
    };
    if constexpr (std::is_void_v<Result>) {
        call(JavaKind::Void);
    } else {
        using Carried = std::conditional_t<std::is_same_v<Result, OptionalText>, std::string, Result>;
        call(static_cast<JavaKind>(JavaValue(Carried()).index()));
        const Carried* result = std::get_if<Carried>(&value);
        return result ? Result(*result) : Result();
    }
}

template void GameTool::CallAndroidFunc<void>(std::string, std::vector<JavaValue>);
template bool GameTool::CallAndroidFunc<bool>(std::string, std::vector<JavaValue>);
template int GameTool::CallAndroidFunc<int>(std::string, std::vector<JavaValue>);
template float GameTool::CallAndroidFunc<float>(std::string, std::vector<JavaValue>);
template OptionalText GameTool::CallAndroidFunc<OptionalText>(std::string, std::vector<JavaValue>);

void GameTool::CallAndroidFuncOnUIThread(std::string funcName, std::vector<JavaValue> paramArr) {
    LoggingFailure([&] { Java::GetSide().CallOnInterfaceThread({std::move(funcName), std::move(paramArr)}); });
}

OptionalText GameTool::GetDeviceIMEI() {
    return CallAndroidFunc<OptionalText>("getImei");
}

int GameTool::GetSubChannelId() {
    return CallAndroidFunc<int>("getSubChannelId");
}

bool GameTool::CheckSimulator() {
    return JavaUtils::CheckSimulator();
}

bool GameTool::IsNotchScreen() {
    return CallAndroidFunc<bool>("IsNotchScreen");
}

int GameTool::GetProcessCpuRate() {
    return CallAndroidFunc<int>("getProcessCpuRate");
}

float GameTool::GetDeviceTemperature() {
    return CallAndroidFunc<float>("GetDeviceTemperature");
}

float GameTool::GetScreenBrightValue() {
    return CallAndroidFunc<float>("GetScreenBrightness");
}

void GameTool::SetScreenBrightValue(float brightness) {
    LoggingFailure([&] { Java::GetSide().SetScreenBrightness(brightness); });
}

OptionalText GameTool::CallPreSDKPay() {
    return CallAndroidFunc<OptionalText>("CallPreSDKPay");
}

void GameTool::RequestVoicePermissions() {
    CallAndroidFunc("RequestVoicePermissions");
}

void GameTool::OpenPhoto(const std::string& photoName) {
    Log::Info("openPhoto:{}", photoName);
    CallAndroidFunc("openPhoto", {photoName});
}

void GameTool::OpenCamera(const std::string& photoName) {
    Log::Info("OpenCamera:{}", photoName);
    CallAndroidFunc("openCamera", {photoName});
}

void GameTool::PushRegister(const std::string& userAccount, const std::string& xiaomiAppId,
                            const std::string& xiaomiAppKey, const std::string& meizuAppId,
                            const std::string& meizuAppKey) {
    CallAndroidFunc("PushRegister", {userAccount, xiaomiAppId, xiaomiAppKey, meizuAppId, meizuAppKey});
}

void GameTool::PushSetTag(const std::string& tag) {
    CallAndroidFunc("PushSetTag", {tag});
}

void GameTool::ShowQuitAlert() {
    Java::GetSide().Call({"ShowQuitAlert", {}});
}

void GameTool::SetCrashReportAppInfo(const std::string& channel, const std::string& appVersion) {
    Java::GetSide().Call({"SetCrashReportAppInfo", {channel, appVersion}});
}

} // namespace vantor
