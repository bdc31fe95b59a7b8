#include "platform/PlatformExports.h"

#include "binding/Exports.h"
#include "platform/SdkHelper.h"
#include "platform/VoiceManager.h"

namespace vantor {
namespace {

/// Requests for channels that this client does not have. They are there so that shared scripts run unchanged.
constexpr std::string_view kIdleSdkRequests[] = {
    "CallIOSSDKFunc",   "QQShare",        "QQShareQzone",     "QQAddFriend",    "QQBindGroup", "QQCheckBindGroup",
    "QQUnbindGroup",    "QQJoinGroup",    "QQCheckJoinGroup", "QQBuLuo",        "QQOpenVip",   "QQAuthorization",
    "QQGetUserInfoVip", "HaskimAppScore", "FaceBookShare",    "EnterUserCenter"};

void Ignore(SdkHelper&) {}

/// The value as tostring gives it.
std::string ToText(lua_State* lua, int index) {
    const binding::StackGuard stack(lua);
    luaL_tolstring(lua, index, nullptr);
    std::string text(binding::ViewString(lua, -1));
    lua_pop(lua, 1);
    return text;
}

int PushSDKEvent(lua_State* lua) {
    binding::StackGuard stack(lua);
    SdkHelper& sdk = binding::Read<SdkHelper>(lua, 1);
    std::string name = binding::Read<std::string>(lua, 2);
    StringMap parameters;
    if (binding::Read<binding::LuaTable>(lua, 3)) {
        luaL_checkstack(lua, 3, nullptr);
        for (lua_pushnil(lua); lua_next(lua, 3); lua_pop(lua, 1)) {
            const std::string key = ToText(lua, -2);
            if (!parameters.emplace(key, ToText(lua, -1)).second)
                throw Error("two keys of the event's table read as '{}'", key);
        }
    }
    sdk.OnSdkEvent(std::move(name), std::move(parameters));
    return stack.Returns(0);
}

void ExportSdk(binding::Exports& lua) {
    auto sdk = lua.Class<SdkHelper>("VantorClient.SdkHelper");
    sdk.Static<&SdkHelper::GetInstance>("GetInstance")
        .Method<&PushSDKEvent>("PushSDKEvent")
        .Method<&SdkHelper::Start>("Start")
        .Method<&SdkHelper::GetSDKTag>("GetSDKTag")
        .Method<&SdkHelper::CallSDKLogin>("CallSDKLogin")
        .Method<&SdkHelper::CallSDKLogout>("CallSDKLogout")
        .Method<&SdkHelper::CallSDKSwitchLogin>("CallSDKSwitchLogin")
        .Method<&SdkHelper::CallSDKShowAccountCenter>("CallSDKShowAccountCenter")
        .Method<&SdkHelper::CallSDKShowMenu>("CallSDKShowMenu")
        .Method<&SdkHelper::CallSDKHideMenu>("CallSDKHideMenu")
        .Method<&SdkHelper::CallSetUID>("CallSetUID")
        .Method<&SdkHelper::CallSDKSendData>("CallSDKSendData")
        .Method<&SdkHelper::CallSDKPay>("CallSDKPay")
        .Method<&SdkHelper::CheckFunction>("CheckFunction")
        .Method<&SdkHelper::CallGameLog>("CallGameLog")
        .Method<&SdkHelper::CallJumpWebView>("CallJumpWebView")
        .Method<&SdkHelper::GetSubChannelID>("GetSubChannelID")
        .Method<&SdkHelper::GetDeviceIMEI>("GetDeviceIMEI")
        .Constant("START_GAME_SCREEN", SdkHelper::START_GAME_SCREEN)
        .Constant("START_TUTORIAL", SdkHelper::START_TUTORIAL)
        .Constant("COMPLETE_TUTORIAL", SdkHelper::COMPLETE_TUTORIAL)
        .Constant("START_RESOURCE", SdkHelper::START_RESOURCE)
        .Constant("FINISH_RESOURCE", SdkHelper::FINISH_RESOURCE)
        .Constant("START_EXTRACTION", SdkHelper::START_EXTRACTION)
        .Constant("FINISH_EXTRACTION", SdkHelper::FINISH_EXTRACTION)
        .Constant("START_CHARACTER_CREATION", SdkHelper::START_CHARACTER_CREATION)
        .Constant("FINISH_CHARACTER_CREATION", SdkHelper::FINISH_CHARACTER_CREATION);
    for (const std::string_view name : kIdleSdkRequests)
        sdk.Method<&Ignore>(name);

    lua.Class<SdkHelper::SdkEvent>("VantorClient.SdkHelper.SdkEvent")
        .Constructor<&binding::New<SdkHelper::SdkEvent>>()
        .Field<&SdkHelper::SdkEvent::ev>("ev")
        .Field<&SdkHelper::SdkEvent::param>("param");
}

void ExportVoice(binding::Exports& lua) {
    lua.Class<VoiceManager>("VantorClient.VoiceManager")
        .Static<&VoiceManager::GetInstance>("GetInstance")
        .Method<&VoiceManager::IsInit>("IsInit")
        .Method<&VoiceManager::Start>("Start")
        .Method<&VoiceManager::Stop>("Stop")
        .Method<&VoiceManager::Update>("Update")
        .Method<&VoiceManager::InitEngine>("InitEngine")
        .Method<&VoiceManager::ApplyMessageKey>("ApplyMessageKey")
        .Method<&VoiceManager::IsEngineReady>("IsEngineReady")
        .Method<&VoiceManager::GetMicLevel>("GetMicLevel")
        .Method<&VoiceManager::SetMicVolume>("SetMicVolume")
        .Method<&VoiceManager::StartRecord>("StartRecord")
        .Method<&VoiceManager::StopRecord>("StopRecord")
        .Method<&VoiceManager::UploadFile>("UploadFile")
        .Method<&VoiceManager::DownloadFile>("DownloadFile")
        .Method<&VoiceManager::PlayRecordFile>("PlayRecordFile")
        .Method<&VoiceManager::PlayLocalRecordFile>("PlayLocalRecordFile")
        .Method<&VoiceManager::StopPlayRecordFile>("StopPlayRecordFile")
        .Method<&VoiceManager::SpeechToText>("SpeechToText")
        .Method<&VoiceManager::SetBGMPath>("SetBGMPath")
        .Method<&VoiceManager::StartBGMPlay>("StartBGMPlay")
        .Method<&VoiceManager::StopBGMPlay>("StopBGMPlay")
        .Method<&VoiceManager::PauseBGMPlay>("PauseBGMPlay")
        .Method<&VoiceManager::ResumeBGMPlay>("ResumeBGMPlay")
        .Method<&VoiceManager::SetBGMVol>("SetBGMVol")
        .Method<&VoiceManager::GetBGMPlayState>("GetBGMPlayState")
        .Method<&VoiceManager::EnableNativeBGMPlay>("EnableNativeBGMPlay")
        .Method<&VoiceManager::SetSpeakerVolume>("SetSpeakerVolume")
        .Method<&VoiceManager::GetSpeakerLevel>("GetSpeakerLevel")
        .Method<&VoiceManager::SetVoiceEffect>("SetVoiceEffect")
        .Method<&VoiceManager::SetLanguage>("SetLanguage")
        .Method<&VoiceManager::SetUploadRecordFileCompleteCallback>("SetUploadRecordFileCompleteCallback")
        .Method<&VoiceManager::SetDownloadRecordFileCompleteCallback>("SetDownloadRecordFileCompleteCallback")
        .Method<&VoiceManager::SetSpeechToTextCompleteCallback>("SetSpeechToTextCompleteCallback")
        .Method<&VoiceManager::TestMic>("TestMic")
        .Method<&VoiceManager::GetRecFileTime>("GetRecFileTime")
        .Method<&VoiceManager::GetDownloadFileTime>("GetDownloadFileTime");
}

} // namespace

void ExportPlatformClasses(binding::Exports& lua) {
    ExportSdk(lua);
    ExportVoice(lua);
}

} // namespace vantor
