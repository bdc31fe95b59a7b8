/*
 * Registers the SDK helper and the voice manager with the script bindings, so that Lua can call
 * them by class and method name. Most entries bind a C++ member function directly, and each
 * Describe belongs to the entry just before it. Events go another way: PushSDKEvent reads its
 * arguments off the Lua stack itself, turns the table into texts and queues the result in
 * SdkHelper, whose Update later hands it to the script handler.
 */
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

// One function stands behind each name of kIdleSdkRequests. It touches nothing, so such a request
// causes no Java call and no event. A name that gains a real method has to leave the list.
void Ignore(SdkHelper&) {}

/// The value as tostring gives it.
std::string ToText(lua_State* lua, int index) {
    const binding::StackGuard stack(lua);
    // Pushes a new string and leaves the value itself as it is. That matters for keys:
    // lua_tolstring would turn a number key into a string in place and confuse lua_next. Values
    // that are no strings work too, so true reads as 'true'.
    luaL_tolstring(lua, index, nullptr);
    // The copy has to be made before the pop: the characters belong to Lua, which may collect the
    // string once the stack no longer holds it.
    std::string text(binding::ViewString(lua, -1));
    lua_pop(lua, 1);
    return text;
}

// Slot 1 holds the helper, slot 2 the name and slot 3 the table. A call with 'login' and {code =
// 0, ok = false} queues 'login' with code as '0' and ok as 'false'. The types are lost on the way,
// and Lua counts the text 'false' as true, so a handler has to compare texts.
int PushSDKEvent(lua_State* lua) {
    binding::StackGuard stack(lua);
    SdkHelper& sdk = binding::Read<SdkHelper>(lua, 1);
    std::string name = binding::Read<std::string>(lua, 2);
    StringMap parameters;
    if (binding::Read<binding::LuaTable>(lua, 3)) {
        // Three slots cover the key, the value and the text that ToText puts above them.
        luaL_checkstack(lua, 3, nullptr);
        // lua_next takes the key on top and pushes the next key with its value. The step pops only
        // the value, since the key has to stay for the following call; at the end lua_next has
        // removed the key too. Slot 3 counts from the bottom, so it stays right while the top
        // moves.
        for (lua_pushnil(lua); lua_next(lua, 3); lua_pop(lua, 1)) {
            const std::string key = ToText(lua, -2);
            // Different Lua keys can give the same text: in {[1] = 'a', ['1'] = 'b'} both read as
            // '1'. Lua walks a table in no fixed order, so which value was kept would be chance;
            // the call fails instead.
            if (!parameters.emplace(key, ToText(lua, -1)).second)
                throw Error("two keys of the event's table read as '{}'", key);
        }
    }
    // Reached only after the whole table has been read, so an event is queued complete or not at
    // all. The handler does not run here.
    sdk.OnSdkEvent(std::move(name), std::move(parameters));
    return stack.Returns(0);
}

// The bound names are what scripts call, so renaming a C++ method need not disturb them, while
// changing a name here does. SdkHelper's Update and CallHideSplash are not bound, and OnSdkEvent
// is reached through PushSDKEvent.
void ExportSdk(binding::Exports& lua) {
    auto sdk = lua.Class<SdkHelper>("VantorClient.SdkHelper")
                   .DescribeClass("The scripts' link to the channel SDK on the Java side: requests are calls of the "
                                  "activity, outcomes come back as events.");
    // The milestones come from an enum without written values, so they count from 0:
    // START_GAME_SCREEN is 0, START_RESOURCE 3 and FINISH_CHARACTER_CREATION 8. CallGameLog sends
    // the bare number to the Java side, so a new milestone belongs at the end, where it shifts
    // none of the others.
    sdk.Static<&SdkHelper::GetInstance>("GetInstance")
        .Describe("The one SDK helper.")
        .Method<&PushSDKEvent>("PushSDKEvent")
        .Describe(
            "Queues an event by name with a table of parameters, read as texts, for OnSDKEvent once the game plays.",
            "name, parameters")
        .Method<&SdkHelper::Start>("Start")
        .Describe("Reads the SDK tag and the channel from the configuration.")
        .Method<&SdkHelper::GetSDKTag>("GetSDKTag")
        .Describe("The SDK tag of the configuration.")
        .Method<&SdkHelper::CallSDKLogin>("CallSDKLogin")
        .Describe("Asks the SDK to sign the player in.")
        .Method<&SdkHelper::CallSDKLogout>("CallSDKLogout")
        .Describe("Asks the SDK to sign the player out.")
        .Method<&SdkHelper::CallSDKSwitchLogin>("CallSDKSwitchLogin")
        .Describe("Asks the SDK to switch accounts.")
        .Method<&SdkHelper::CallSDKShowAccountCenter>("CallSDKShowAccountCenter")
        .Describe("Asks the SDK to show its account centre.")
        .Method<&SdkHelper::CallSDKShowMenu>("CallSDKShowMenu")
        .Describe("Asks the SDK to show its floating menu.")
        .Method<&SdkHelper::CallSDKHideMenu>("CallSDKHideMenu")
        .Describe("Asks the SDK to hide its floating menu.")
        .Method<&SdkHelper::CallSetUID>("CallSetUID")
        .Describe("Tells the SDK the player's id.", "uid")
        .Method<&SdkHelper::CallSDKSendData>("CallSDKSendData")
        .Describe("Hands the SDK a JSON text of the player's data.", "jsonData")
        .Method<&SdkHelper::CallSDKPay>("CallSDKPay")
        .Describe("Asks the SDK for a payment, with the order's, the server's and the role's details.",
                  "rechargeId, productId, productName, productDesc, price, ratio, buyNum, coinNum, serverId, "
                  "serverName, roleId, roleName, roleLevel, vip, cpOrderNum, extension, uid")
        .Method<&SdkHelper::CheckFunction>("CheckFunction")
        .Describe("Whether the SDK offers a function of that name.", "name")
        .Method<&SdkHelper::CallGameLog>("CallGameLog")
        .Describe("Reports a milestone, one of the constants below, to the SDK.", "milestone")
        .Method<&SdkHelper::CallJumpWebView>("CallJumpWebView")
        .Describe("Opens an http or https address in the SDK's web view; another address is an error.", "url")
        .Method<&SdkHelper::GetSubChannelID>("GetSubChannelID")
        .Describe("The sub-channel, from the Java side.")
        .Method<&SdkHelper::GetDeviceIMEI>("GetDeviceIMEI")
        .Describe("The device's IMEI, from the Java side, or nil.")
        .Constant("START_GAME_SCREEN", SdkHelper::START_GAME_SCREEN)
        .Describe("The milestone of the start screen.")
        .Constant("START_TUTORIAL", SdkHelper::START_TUTORIAL)
        .Describe("The milestone of the tutorial's start.")
        .Constant("COMPLETE_TUTORIAL", SdkHelper::COMPLETE_TUTORIAL)
        .Describe("The milestone of the tutorial's end.")
        .Constant("START_RESOURCE", SdkHelper::START_RESOURCE)
        .Describe("The milestone of the start of the update.")
        .Constant("FINISH_RESOURCE", SdkHelper::FINISH_RESOURCE)
        .Describe("The milestone of the end of the update.")
        .Constant("START_EXTRACTION", SdkHelper::START_EXTRACTION)
        .Describe("The milestone of the start of unpacking.")
        .Constant("FINISH_EXTRACTION", SdkHelper::FINISH_EXTRACTION)
        .Describe("The milestone of the end of unpacking.")
        .Constant("START_CHARACTER_CREATION", SdkHelper::START_CHARACTER_CREATION)
        .Describe("The milestone of the start of making a character.")
        .Constant("FINISH_CHARACTER_CREATION", SdkHelper::FINISH_CHARACTER_CREATION)
        .Describe("The milestone of the end of making a character.");
    for (const std::string_view name : kIdleSdkRequests)
        sdk.Method<&Ignore>(name).Describe(
            "Does nothing: this client has no such channel, and shared scripts run unchanged.");

    // No method bound here takes or returns an SdkEvent: PushSDKEvent takes a name and a table,
    // and OnSDKEvent is called with the name and the parameters apart.
    lua.Class<SdkHelper::SdkEvent>("VantorClient.SdkHelper.SdkEvent")
        .DescribeClass("An outcome of the SDK: its name and its parameters.")
        .Constructor<&binding::New<SdkHelper::SdkEvent>>()
        .Describe("Makes an empty event.")
        .Field<&SdkHelper::SdkEvent::ev>("ev")
        .Describe("The event's name.")
        .Field<&SdkHelper::SdkEvent::param>("param")
        .Describe("The event's parameters, or nil.");
}

// Scripts have to keep an order: Start first, then InitEngine, which also asks for the message
// key, and Update regularly, since callbacks run only there. The callbacks themselves can be set
// before Start. A voice message is known in two ways, by the record number that the script chose
// and by the share id that the upload callback reports. Playing by share id needs a DownloadFile
// first, even for a message recorded on this device.
void ExportVoice(binding::Exports& lua) {
    lua.Class<VoiceManager>("VantorClient.VoiceManager")
        .DescribeClass("Voice messages: recorded into files, uploaded, downloaded, played and turned into text, with "
                       "callbacks run in Update.")
        .Static<&VoiceManager::GetInstance>("GetInstance")
        .Describe("The one voice manager.")
        .Method<&VoiceManager::IsInit>("IsInit")
        .Describe("Whether the voice service has been made.")
        .Method<&VoiceManager::Start>("Start")
        .Describe("Makes the voice service; the rest is an error before it.")
        .Method<&VoiceManager::Stop>("Stop")
        .Describe("Ends the voice service.")
        .Method<&VoiceManager::Update>("Update")
        .Describe("Runs the service's completions and their callbacks; nothing before Start.")
        .Method<&VoiceManager::InitEngine>("InitEngine")
        .Describe("Gives the service its app id and key, empty for those of the configuration, and a mode.",
                  "appId, appKey, mode")
        .Method<&VoiceManager::ApplyMessageKey>("ApplyMessageKey")
        .Describe("Asks the service for the message key.")
        .Method<&VoiceManager::IsEngineReady>("IsEngineReady")
        .Describe("Whether the service has ever granted the message key.")
        .Method<&VoiceManager::GetMicLevel>("GetMicLevel")
        .Describe("The microphone's level now, fading out if asked.", "fadeOut")
        .Method<&VoiceManager::SetMicVolume>("SetMicVolume")
        .Describe("Sets the microphone's volume.", "volume")
        .Method<&VoiceManager::StartRecord>("StartRecord")
        .Describe("Starts recording a message into the file of a number.", "recordId")
        .Method<&VoiceManager::StopRecord>("StopRecord")
        .Describe("Stops recording.")
        .Method<&VoiceManager::UploadFile>("UploadFile")
        .Describe("Uploads a recorded message; the upload callback gets its share id.", "recordId")
        .Method<&VoiceManager::DownloadFile>("DownloadFile")
        .Describe("Downloads a message by its share id; the download callback tells how it went.", "shareId")
        .Method<&VoiceManager::PlayRecordFile>("PlayRecordFile")
        .Describe("Plays a downloaded message; one never downloaded is an error.", "shareId")
        .Method<&VoiceManager::PlayLocalRecordFile>("PlayLocalRecordFile")
        .Describe("Plays a recorded message.", "recordId")
        .Method<&VoiceManager::StopPlayRecordFile>("StopPlayRecordFile")
        .Describe("Stops playing a message.")
        .Method<&VoiceManager::SpeechToText>("SpeechToText")
        .Describe("Has the service turn a message into text, for the text callback.", "shareId")
        .Method<&VoiceManager::SetBGMPath>("SetBGMPath")
        .Describe("Sets the music file of the service; gives the service's code.", "path")
        .Method<&VoiceManager::StartBGMPlay>("StartBGMPlay")
        .Describe("Starts the music; gives the service's code.")
        .Method<&VoiceManager::StopBGMPlay>("StopBGMPlay")
        .Describe("Stops the music; gives the service's code.")
        .Method<&VoiceManager::PauseBGMPlay>("PauseBGMPlay")
        .Describe("Pauses the music; gives the service's code.")
        .Method<&VoiceManager::ResumeBGMPlay>("ResumeBGMPlay")
        .Describe("Resumes the music; gives the service's code.")
        .Method<&VoiceManager::SetBGMVol>("SetBGMVol")
        .Describe("Sets the music's volume; gives the service's code.", "volume")
        .Method<&VoiceManager::GetBGMPlayState>("GetBGMPlayState")
        .Describe("The music's state: 0 stopped, 1 playing, 2 paused.")
        .Method<&VoiceManager::EnableNativeBGMPlay>("EnableNativeBGMPlay")
        .Describe("Whether the music is heard on the device; gives the service's code.", "enable")
        .Method<&VoiceManager::SetSpeakerVolume>("SetSpeakerVolume")
        .Describe("Sets the speaker's volume; gives the service's code.", "volume")
        .Method<&VoiceManager::GetSpeakerLevel>("GetSpeakerLevel")
        .Describe("The speaker's level now.")
        .Method<&VoiceManager::SetVoiceEffect>("SetVoiceEffect")
        .Describe("Sets a voice effect by number; gives the service's code.", "mode")
        .Method<&VoiceManager::SetLanguage>("SetLanguage")
        .Describe("Remembers a language; speech to text always asks for Chinese.", "language")
        .Method<&VoiceManager::SetUploadRecordFileCompleteCallback>("SetUploadRecordFileCompleteCallback")
        .Describe("Sets the function called when an upload ends: success, the record's number and the share id.",
                  "callback")
        .Method<&VoiceManager::SetDownloadRecordFileCompleteCallback>("SetDownloadRecordFileCompleteCallback")
        .Describe("Sets the function called when a download ends: success and the share id.", "callback")
        .Method<&VoiceManager::SetSpeechToTextCompleteCallback>("SetSpeechToTextCompleteCallback")
        .Describe("Sets the function called when speech to text ends: success, the share id and the text.", "callback")
        .Method<&VoiceManager::TestMic>("TestMic")
        .Describe("Whether the microphone works.")
        .Method<&VoiceManager::GetRecFileTime>("GetRecFileTime")
        .Describe("The seconds of a recorded message, 0 if there is none.", "recordId")
        .Method<&VoiceManager::GetDownloadFileTime>("GetDownloadFileTime")
        .Describe("The seconds of a downloaded message; one never downloaded is an error.", "shareId");
}

} // namespace

// The two functions above sit in the unnamed namespace, so other source files reach them only
// through this one.
void ExportPlatformClasses(binding::Exports& lua) {
    ExportSdk(lua);
    ExportVoice(lua);
}

} // namespace vantor
