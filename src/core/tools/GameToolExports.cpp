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
        .Field<&GameTool::mEncryptKey>("mEncryptKey")
        .Field<&GameTool::mEncryptIv>("mEncryptIv")
        .Field<&GameTool::HttpSecretkey>("HttpSecretkey")
        .Field<&GameTool::mIsInitSecret>("mIsInitSecret")
        .Field<&GameTool::mScriptEncryteSeed>("mScriptEncryteSeed")
        .StaticProperty<&GameTool::GetCrcTable, &GameTool::SetCrcTable>("CrcTable")
        .Static<Overload<Bytes(ByteView, Text, Text)>(&GameTool::Decrypt),
                Overload<std::optional<std::string>(Text, Text, Text)>(&GameTool::Decrypt)>("Decrypt")
        .Static<Overload<std::string(ByteView)>(&GameTool::GetMD5), Overload<std::string(Text)>(&GameTool::GetMD5)>(
            "GetMD5")
        .Static<&GameTool::ToHash, &ListToHash>("ToHash")
        .Static<&GameTool::Encrypt>("Encrypt")
        .Static<&GameTool::GetDecryptKey>("GetDecryptKey")
        .Static<&GameTool::GetMD5FromUtf8>("GetMD5FromUtf8")
        .Static<&GameTool::ComputeHash>("ComputeHash")
        .Static<&GameTool::ConvertToHex>("ConvertToHex")
        .Static<&GameTool::CampareString>("CampareString")
        .Static<&GameTool::GetHttpSecretKey>("GetHttpSecretKey")
        .Static<&GameTool::CalculateGetUrl>("CalculateGetUrl")
        .Static<&GameTool::GetCRC32>("GetCRC32")

        .Constant("AndroidPlayerClass", GameTool::AndroidPlayerClass)
        .Static<&CallJava<&GameTool::CallAndroidFunc<void>>>("CallAndroidFunc")
        .Static<&CallJava<&GameTool::CallAndroidFuncOnUIThread>>("CallAndroidFuncOnUIThread")
        .Static<&CallJava<&CallHarmonyFunc>>("CallHarmonyFunc")
        .Static<&GameTool::GetDeviceIMEI>("GetDeviceIMEI")
        .Static<&GameTool::GetSubChannelId>("GetSubChannelId")
        .Static<&GameTool::CheckSimulator>("CheckSimulator")
        .Static<&GameTool::IsNotchScreen>("IsNotchScreen")
        .Static<&GameTool::GetProcessCpuRate>("GetProcessCpuRate")
        .Static<&GameTool::GetDeviceTemperature>("GetDeviceTemperature")
        .Static<&GameTool::GetScreenBrightValue>("GetScreenBrightValue")
        .Static<&GameTool::SetScreenBrightValue>("SetScreenBrightValue")
        .Static<&GameTool::CallPreSDKPay>("CallPreSDKPay")
        .Static<&GameTool::RequestVoicePermissions>("RequestVoicePermissions")
        .Static<&GameTool::OpenPhoto>("OpenPhoto")
        .Static<&GameTool::OpenCamera>("OpenCamera")
        .Static<&GameTool::PushRegister>("PushRegister")
        .Static<&GameTool::PushSetTag>("PushSetTag")
        .Static<&GameTool::ShowQuitAlert>("ShowQuitAlert")
        .Static<&GameTool::SetCrashReportAppInfo>("SetCrashReportAppInfo")

        .Static<&GameTool::GetDeviceID>("GetDeviceID")
        .Static<&GameTool::WriteClipboard>("WriteClipboard")
        .Static<&GameTool::WriteImage>("WriteImage")
        .Static<&GameTool::ReadImageToBase64>("ReadImageToBase64")
        .Static<&GameTool::CreateDirectory>("CreateDirectory")
        .Static<&GameTool::GetIpAddress>("GetIpAddress")
        .Static<&GameTool::RunGC>("RunGC")
        .Static<&GameTool::CrashReport>("CrashReport")
        .Static<&GameTool::WriteLog>("WriteLog")
        .Static<&GameTool::PushDebugEnabled>("PushDebugEnabled")

        .Static<&GameTool::EncodeRenderTextureToPNGInPersistentDataPath>("EncodeRenderTextureToPNGInPersistentDataPath")
        .Static<&GameTool::EncodeRenderTextureToJPGInPersistentDataPath>("EncodeRenderTextureToJPGInPersistentDataPath")
        .Static<&GameTool::ShowFPS>("ShowFPS")
        .Static<&GameTool::SetRenderFrame>("SetRenderFrame")

        .Static<&GameTool::GetTimeStamp>("GetTimeStamp")
        .Static<&GameTool::GetHostTime>("GetHostTime")
        .Static<&GameTool::ToU64String>("ToU64String")
        .Static<&GameTool::GetRemainder>("GetRemainder")
        .Static<&GameTool::GetPositionBy>("GetPositionBy")
        .Static<&GameTool::ParseJsonToDic>("ParseJsonToDic")
        .Static<&GameTool::ChangeGameState>("ChangeGameState");
}

} // namespace vantor
