#include "core/tools/GameToolExports.h"

#include "binding/Exports.h"
#include "core/GameTool.h"
#include "engine/render/RenderTexture.h"

namespace vantor {
namespace {

using binding::Overload;
using Text = std::string_view;

/// The booleans, numbers and strings after the method's name; anything else is skipped.
std::vector<engine::JavaValue> ReadJavaArguments(lua_State* lua) {
    const binding::StackGuard stack(lua);
    std::vector<engine::JavaValue> arguments;
    for (int index = 2; index <= lua_gettop(lua); ++index) {
        if (binding::Holds<bool>(lua, index))
            arguments.emplace_back(binding::Read<bool>(lua, index));
        else if (binding::Holds<double>(lua, index))
            arguments.emplace_back(binding::Read<std::int32_t>(lua, index));
        else if (binding::Holds<std::string>(lua, index))
            arguments.emplace_back(binding::Read<std::string>(lua, index));
    }
    return arguments;
}

template <auto Call>
int CallJava(lua_State* lua) {
    binding::StackGuard stack(lua);
    Call(binding::Read<std::string>(lua, 1), ReadJavaArguments(lua));
    return stack.Returns(0);
}

/// This client has no such platform; the function is there so that shared scripts run unchanged.
void CallHarmonyFunc(const std::string& /*name*/, const std::vector<engine::JavaValue>& /*arguments*/) {}

/// A list of numbers serves as well as a byte array.
std::string ListToHash(const std::vector<int>& numbers) {
    return GameTool::ToHash(Bytes(numbers.begin(), numbers.end()));
}

} // namespace

void ExportGameTool(binding::Exports& lua) {
    lua.Class<GameTool>("VantorClient.GameTool")
        .DescribeClass(
            "Helpers for scripts: ciphers and digests, signed requests, the Java side, the device and its files.")
        .Field<&GameTool::mEncryptKey>("mEncryptKey")
        .Describe("The key of the packaged files' cipher.")
        .Field<&GameTool::mEncryptIv>("mEncryptIv")
        .Describe("The starting vector of the packaged files' cipher.")
        .Field<&GameTool::HttpSecretkey>("HttpSecretkey")
        .Describe("The secret that signs requests to the update service.")
        .Field<&GameTool::mIsInitSecret>("mIsInitSecret")
        .Describe("Whether HttpSecretkey is set already, so that GetHttpSecretKey leaves it.")
        .Field<&GameTool::mScriptEncryteSeed>("mScriptEncryteSeed")
        .Describe("The seed of the scripts' cipher.")
        .StaticProperty<&GameTool::GetCrcTable, &GameTool::SetCrcTable>("CrcTable")
        .Describe("The 256 entries of the table that GetCRC32 folds with; another count is an error.")
        .Static<Overload<Bytes(ByteView, Text, Text)>(&GameTool::Decrypt),
                Overload<std::optional<std::string>(Text, Text, Text)>(&GameTool::Decrypt)>("Decrypt")
        .Describe(
            "Deciphers bytes of the packaged files' cipher, or Base64 text to text, nil if it is not valid Base64.",
            "enciphered, key, iv | base64, key, iv")
        .Static<Overload<std::string(ByteView)>(&GameTool::GetMD5), Overload<std::string(Text)>(&GameTool::GetMD5)>(
            "GetMD5")
        .Describe("The MD5 digest of bytes, or of a text whose characters outside ASCII count as \"?\", in lower-case "
                  "hexadecimal.",
                  "bytes | text")
        .Static<&GameTool::ToHash, &ListToHash>("ToHash")
        .Describe("The bytes, or a list of byte values, in lower-case hexadecimal.", "bytes | byteValues")
        .Static<&GameTool::Encrypt>("Encrypt")
        .Describe("Enciphers bytes with the packaged files' cipher.", "plain, key, iv")
        .Static<&GameTool::GetDecryptKey>("GetDecryptKey")
        .Describe("The seed of the scripts' cipher.")
        .Static<&GameTool::GetMD5FromUtf8>("GetMD5FromUtf8")
        .Describe("The MD5 digest of a text's UTF-8 bytes, in lower-case hexadecimal.", "text")
        .Static<&GameTool::ComputeHash>("ComputeHash")
        .Describe("The MD5 digest of the file at a path, in lower-case hexadecimal; empty if it cannot be read.",
                  "path")
        .Static<&GameTool::ConvertToHex>("ConvertToHex")
        .Describe("The bytes in lower-case hexadecimal.", "bytes")
        .Static<&GameTool::CampareString>("CampareString")
        .Describe("Dictionary order of two texts, as -1, 0 or 1: punctuation, digits, letters, then the rest; case "
                  "only breaks a tie.",
                  "a, b")
        .Static<&GameTool::GetHttpSecretKey>("GetHttpSecretKey")
        .Describe("The signing secret, taken first from the server configuration unless mIsInitSecret is set.")
        .Static<&GameTool::CalculateGetUrl>("CalculateGetUrl")
        .Describe("The root with the sorted pairs as its query, and a ticket that signs them with the secret.",
                  "root, parameters")
        .Static<&GameTool::GetCRC32>("GetCRC32")
        .Describe("Folds the first length bytes into the running download checksum crc and gives the new one; fewer "
                  "bytes is an error.",
                  "bytes, length, crc")

        .Constant("AndroidPlayerClass", GameTool::AndroidPlayerClass)
        .Describe("The Java class of the activity.")
        .Static<&CallJava<&GameTool::CallAndroidFunc<void>>>("CallAndroidFunc")
        .Describe("Calls a method of the activity by name with booleans, numbers and strings; a failure is logged.",
                  "name, ...")
        .Static<&CallJava<&GameTool::CallAndroidFuncOnUIThread>>("CallAndroidFuncOnUIThread")
        .Describe("Calls a method of the activity on its interface thread.", "name, ...")
        .Static<&CallJava<&CallHarmonyFunc>>("CallHarmonyFunc")
        .Describe("Does nothing: this client has no such platform, and shared scripts run unchanged.", "name, ...")
        .Static<&GameTool::GetDeviceIMEI>("GetDeviceIMEI")
        .Describe("The device's IMEI, from the Java side, or nil.")
        .Static<&GameTool::GetSubChannelId>("GetSubChannelId")
        .Describe("The sub-channel, from the Java side.")
        .Static<&GameTool::CheckSimulator>("CheckSimulator")
        .Describe("Whether the Java side finds that it runs on a simulator.")
        .Static<&GameTool::IsNotchScreen>("IsNotchScreen")
        .Describe("Whether the screen has a notch.")
        .Static<&GameTool::GetProcessCpuRate>("GetProcessCpuRate")
        .Describe("The process's share of the processor, from the Java side.")
        .Static<&GameTool::GetDeviceTemperature>("GetDeviceTemperature")
        .Describe("The device's temperature, from the Java side.")
        .Static<&GameTool::GetScreenBrightValue>("GetScreenBrightValue")
        .Describe("The screen's brightness.")
        .Static<&GameTool::SetScreenBrightValue>("SetScreenBrightValue")
        .Describe("Sets the screen's brightness.", "brightness")
        .Static<&GameTool::CallPreSDKPay>("CallPreSDKPay")
        .Describe("What the Java side gives before a payment, or nil.")
        .Static<&GameTool::RequestVoicePermissions>("RequestVoicePermissions")
        .Describe("Asks the player for the microphone.")
        .Static<&GameTool::OpenPhoto>("OpenPhoto")
        .Describe("Asks the Java side to let the player choose a picture, kept under a name.", "photoName")
        .Static<&GameTool::OpenCamera>("OpenCamera")
        .Describe("Asks the Java side to let the player take a picture, kept under a name.", "photoName")
        .Static<&GameTool::PushRegister>("PushRegister")
        .Describe("Registers the player for push messages with the services' keys.",
                  "userAccount, xiaomiAppId, xiaomiAppKey, meizuAppId, meizuAppKey")
        .Static<&GameTool::PushSetTag>("PushSetTag")
        .Describe("Tags the player for push messages.", "tag")
        .Static<&GameTool::ShowQuitAlert>("ShowQuitAlert")
        .Describe("Shows the system's quit dialog; a failure is an error.")
        .Static<&GameTool::SetCrashReportAppInfo>("SetCrashReportAppInfo")
        .Describe("Tells the crash reporter the channel and the version; a failure is an error.", "channel, appVersion")

        .Static<&GameTool::GetDeviceID>("GetDeviceID")
        .Describe("An id of the device.")
        .Static<&GameTool::WriteClipboard>("WriteClipboard")
        .Describe("Puts a text on the clipboard.", "content")
        .Static<&GameTool::WriteImage>("WriteImage")
        .Describe("Writes bytes to a file at a path, never one of the client's own; a failure is an error.",
                  "path, bytes")
        .Static<&GameTool::ReadImageToBase64>("ReadImageToBase64")
        .Describe("The bytes of a file as Base64; a failure is an error.", "path")
        .Static<&GameTool::CreateDirectory>("CreateDirectory")
        .Describe("Makes a folder with those above it; true if it was there already.", "path")
        .Static<&GameTool::GetIpAddress>("GetIpAddress")
        .Describe("The last IPv4 and IPv6 addresses that the resolver gives for a host name, or nil for each.",
                  "hostName")
        .Static<&GameTool::RunGC>("RunGC")
        .Describe("Gives the free native memory back to the system; the script heap is ScriptManager's.")
        .Static<&GameTool::CrashReport>("CrashReport")
        .Describe("Reports an error with its stack trace to the crash reporter.", "message, stackTrace")
        .Static<&GameTool::WriteLog>("WriteLog")
        .Describe("Does nothing.", "content")
        .Static<&GameTool::PushDebugEnabled>("PushDebugEnabled")
        .Describe("Does nothing.", "enabled")

        .Static<&GameTool::EncodeRenderTextureToPNGInPersistentDataPath>("EncodeRenderTextureToPNGInPersistentDataPath")
        .Describe("Writes a render texture, without alpha, as a PNG into \"screen_shots\" of the writable folder; the "
                  "path, or empty.",
                  "texture, name")
        .Static<&GameTool::EncodeRenderTextureToJPGInPersistentDataPath>("EncodeRenderTextureToJPGInPersistentDataPath")
        .Describe("Writes a render texture as a JPEG of a quality into \"screen_shots\"; the path, or empty.",
                  "texture, name, quality")
        .Static<&GameTool::ShowFPS>("ShowFPS")
        .Describe("Shows or hides the frame rate on the screen.", "show")
        .Static<&GameTool::SetRenderFrame>("SetRenderFrame")
        .Describe("Draws only every so many frames; the game goes on at its own rate.", "interval")

        .Static<&GameTool::GetTimeStamp>("GetTimeStamp")
        .Describe("The Unix time, to the nearest second.")
        .Static<&GameTool::GetHostTime>("GetHostTime")
        .Describe("The frame's seconds, the scaled time and the real time.")
        .Static<&GameTool::ToU64String>("ToU64String")
        .Describe("An integer read as an unsigned 64-bit number, as text.", "value")
        .Static<&GameTool::GetRemainder>("GetRemainder")
        .Describe("a modulo b, as unsigned numbers; a for b 0.", "a, b")
        .Static<&GameTool::GetPositionBy>("GetPositionBy")
        .Describe("An offset turned so that its z axis lies along a direction.",
                  "dirX, dirY, dirZ, offsetX, offsetY, offsetZ")
        .Static<&GameTool::ParseJsonToDic>("ParseJsonToDic")
        .Describe(
            "The strings, numbers and flags at the top of a JSON object, as texts; anything but an object is an error.",
            "json")
        .Static<&GameTool::ChangeGameState>("ChangeGameState")
        .Describe("Enters Loading, whatever the state given, and so loads the scripts again.", "state");
}

} // namespace vantor
