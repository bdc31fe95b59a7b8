#include "script/HostExports.h"

#include "binding/Exports.h"
#include "resources/lists/ScriptList.h"
#include "script/HostLuaDelegate.h"
#include "script/LuaProfile.h"
#include "script/ScriptManager.h"

namespace vantor {
namespace {

using binding::LuaRef;

bool CallAlone(ScriptManager& host, std::string_view name) {
    return host.CallFunction(name);
}

bool CallWithTwo(ScriptManager& host, std::string_view name, const LuaRef& first, const LuaRef& second) {
    return host.CallFunction(name, first, second);
}

bool CallWithTwoFor(ScriptManager& host, std::string_view name, const LuaRef& first, const LuaRef& second,
                    LuaRef& result) {
    return host.CallFunctionFor(name, result, first, second);
}

/// Nothing tells one argument from the placeholder of a result, so this form serves both: the value is passed on
/// and the result comes back.
bool CallWithOneFor(ScriptManager& host, std::string_view name, const LuaRef& argument, LuaRef& result) {
    return host.CallFunctionFor(name, result, argument);
}

int CallFunction(lua_State* lua) {
    constexpr int kReceiverNameAndOne = 3;
    const bool hasOne = lua_gettop(lua) == kReceiverNameAndOne;
    return hasOne ? binding::kHostFunction<&CallWithOneFor>(lua)
                  : binding::kHostFunction<&CallAlone, &CallWithTwo, &CallWithTwoFor>(lua);
}

int GetLuaState(lua_State* lua) {
    binding::StackGuard stack(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    return stack.Returns(1);
}

} // namespace

void ExportScriptHost(binding::Exports& lua) {
    lua.Class<ScriptManager>("VantorClient.ScriptManager")
        .Static<&ScriptManager::GetInstance>("GetInstance")
        .Constant("ScriptListName", ScriptList::kName)
        .Constant("ScriptListExt", ScriptList::kExt)
        .StaticProperty<&ScriptList::GetSavePath>("ScriptListSavePath")
        .Method<&ScriptManager::Init>("Init")
        .Method<&ScriptManager::StartLoadScript>("StartLoadScript")
        .Method<&ScriptManager::SetLoadScriptTickCallback>("SetLoadScriptTickCallback")
        .Method<&ScriptManager::IsLoadFinish>("IsLoadFinish")
        .Method<&ScriptManager::OnUpdate>("OnUpdate")
        .Method<&ScriptManager::OnLateUpdate>("OnLateUpdate")
        .Method<&GetLuaState>("GetLuaState")
        .Method<&ScriptManager::GetLuaErrorHandler>("GetLuaErrorHandler")
        .Method<&ScriptManager::DoString>("DoString")
        .Method<&CallFunction>("CallFunction")
        .Method<&ScriptManager::GetMemory>("GetMemory")
        .Method<&ScriptManager::RunGC>("RunGC")
        .Method<&ScriptManager::StopGC>("StopGC");

    lua.Class<HostLuaDelegate>("VantorClient.HostLuaDelegate")
        .Constructor<&binding::New<HostLuaDelegate>>()
        .Field<&HostLuaDelegate::initstance>("initstance")
        .Method<&HostLuaDelegate::setLuaToHostTickCallBack>("setLuaToHostTickCallBack")
        .Method<&HostLuaDelegate::setLuaToHostFixedCallBack>("setLuaToHostFixedCallBack")
        .Method<&HostLuaDelegate::setLuaToHostLateCallBack>("setLuaToHostLateCallBack")
        .Method<&HostLuaDelegate::setLuaToHostSocketStatusCallBack>("setLuaToHostSocketStatusCallBack")
        .Method<&HostLuaDelegate::setLuaToHostSocketReciveCallBack>("setLuaToHostSocketReciveCallBack")
        .Method<&HostLuaDelegate::setLuaToHostAppPauseCallBack>("setLuaToHostAppPauseCallBack")
        .Method<&HostLuaDelegate::setHostToLuaTickCallBack>("setHostToLuaTickCallBack")
        .Method<&HostLuaDelegate::setHostToLuaFixedCallBack>("setHostToLuaFixedCallBack")
        .Method<&HostLuaDelegate::setHostToLuaLateCallBack>("setHostToLuaLateCallBack")
        .Method<&HostLuaDelegate::setHostToLuaSocketStatusCallBack>("setHostToLuaSocketStatusCallBack")
        .Method<&HostLuaDelegate::setHostToLuaSocketReciveCallBack>("setHostToLuaSocketReciveCallBack")
        .Method<&HostLuaDelegate::setHostToLuaAppPauseCallBack>("setHostToLuaAppPauseCallBack");

    lua.Class<LuaProfile>("VantorClient.LuaProfile")
        .Static<&LuaProfile::GetInstance>("GetInstance")
        .Method<&LuaProfile::Start>("Start")
        .Method<&LuaProfile::Stop>("Stop")
        .Method<&LuaProfile::Save>("Save")
        .Method<&LuaProfile::AddUserData>("AddUserData")
        .Method<&LuaProfile::GetProfileTime>("GetProfileTime");
}

} // namespace vantor
