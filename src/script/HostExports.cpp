/*
 * Makes three host classes known to scripts: the script host, the delegate that carries host
 * events to callbacks, and a profiler that does nothing. ExportScriptHost registers them in
 * chained calls, in which each Describe belongs to the member named just before it. Nearly all
 * members are bound straight to the C++ classes; CallFunction and GetLuaState instead go through
 * functions written here, because they work on the Lua stack themselves. CallFunction chooses
 * among the small forwarders, which differ in their number of arguments and in whether a result
 * comes back.
 */
#include "script/HostExports.h"

#include "binding/Exports.h"
#include "resources/lists/ScriptList.h"
#include "script/HostLuaDelegate.h"
#include "script/LuaProfile.h"
#include "script/ScriptManager.h"

namespace vantor {
namespace {

using binding::LuaRef;

// The forwarders give each way of calling the host a plain function with a fixed signature, whose
// address can be handed to kHostFunction. This one has no result parameter, so the script learns
// only whether the function ran.
bool CallAlone(ScriptManager& host, std::string_view name) {
    return host.CallFunction(name);
}

// Passes two values on and, like the form without arguments, drops whatever the called function
// returns.
bool CallWithTwo(ScriptManager& host, std::string_view name, const LuaRef& first, const LuaRef& second) {
    return host.CallFunction(name, first, second);
}

// The result is the last parameter here but goes in right after the name in CallFunctionFor, ahead
// of the arguments.
bool CallWithTwoFor(ScriptManager& host, std::string_view name, const LuaRef& first, const LuaRef& second,
                    LuaRef& result) {
    return host.CallFunctionFor(name, result, first, second);
}

/// Nothing tells one argument from the placeholder of a result, so this form serves both: the value is passed on
/// and the result comes back.
bool CallWithOneFor(ScriptManager& host, std::string_view name, const LuaRef& argument, LuaRef& result) {
    return host.CallFunctionFor(name, result, argument);
}

// The receiver and the name count as stack values too: a call with only a name has 2, with one
// argument 3, with two arguments 4. Exactly 3 goes to CallWithOneFor; for any other count,
// kHostFunction is given the remaining three forms.
int CallFunction(lua_State* lua) {
    constexpr int kReceiverNameAndOne = 3;
    // The count has to be taken before anything is pushed. It includes a nil that is passed
    // explicitly, so a call with a name and nil also takes the form with one argument.
    const bool hasOne = lua_gettop(lua) == kReceiverNameAndOne;
    // A call with three values never gets to the second set, so a further form for that count
    // would have no effect there.
    return hasOne ? binding::kHostFunction<&CallWithOneFor>(lua)
                  : binding::kHostFunction<&CallAlone, &CallWithTwo, &CallWithTwoFor>(lua);
}

int GetLuaState(lua_State* lua) {
    binding::StackGuard stack(lua);
    // Called from a coroutine, `lua` is that coroutine's own thread. The registry keeps the main
    // thread at this fixed index, so the answer is the same whichever thread asks.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    // The thread pushed above is the single result.
    return stack.Returns(1);
}

} // namespace

// The strings are the names that scripts use. A C++ member can be renamed without touching any
// script, but a changed string breaks the scripts that use it, and that goes for unusual spellings
// such as "initstance" too.
void ExportScriptHost(binding::Exports& lua) {
    // No constructor is exported for this class; scripts get the one host from GetInstance and
    // call the methods on it. The list's name and ending are given as constants, its save path as
    // a function that supplies it.
    lua.Class<ScriptManager>("VantorClient.ScriptManager")
        .DescribeClass("The script host: loads the game's scripts, calls their functions and drives the collector.")
        .Static<&ScriptManager::GetInstance>("GetInstance")
        .Describe("The one script host.")
        .Constant("ScriptListName", ScriptList::kName)
        .Describe("The name of the list of script bundles.")
        .Constant("ScriptListExt", ScriptList::kExt)
        .Describe("The ending of that list's file.")
        .StaticProperty<&ScriptList::GetSavePath>("ScriptListSavePath")
        .Describe("Where the downloaded list of script bundles is kept.")
        .Method<&ScriptManager::Init>("Init")
        .Describe("Forgets the scripts that were loaded, so that StartLoadScript loads them afresh.")
        .Method<&ScriptManager::StartLoadScript>("StartLoadScript")
        .Describe("Starts loading the scripts, once for each Init; poll IsLoadFinish.")
        .Method<&ScriptManager::SetLoadScriptTickCallback>("SetLoadScriptTickCallback")
        .Describe("Sets a function that hears a growing count while the classes are exported.", "callback")
        .Method<&ScriptManager::IsLoadFinish>("IsLoadFinish")
        .Describe("Whether the scripts are loaded and main has returned its table.")
        .Method<&ScriptManager::OnUpdate>("OnUpdate")
        .Describe("Calls the main table's Update, as it was when the scripts finished loading.")
        .Method<&ScriptManager::OnLateUpdate>("OnLateUpdate")
        .Describe("Calls the main table's LateUpdate, as it was when the scripts finished loading.")
        .Method<&GetLuaState>("GetLuaState")
        .Describe("The script state's main thread.")
        .Method<&ScriptManager::GetLuaErrorHandler>("GetLuaErrorHandler")
        .Describe("The registry reference of the handler that adds a traceback to errors; 0 without a state.")
        .Method<&ScriptManager::DoString>("DoString")
        .Describe("Runs a chunk of Lua source, setting a state up first if there is none.", "source")
        .Method<&CallFunction>("CallFunction")
        .Describe("Calls a function of the main table by name, with none, one or two arguments; true if it ran, then "
                  "its result.",
                  "name, ...")
        .Method<&ScriptManager::GetMemory>("GetMemory")
        .Describe("The script heap in kilobytes.")
        .Method<&ScriptManager::RunGC>("RunGC")
        .Describe("A collection step that does the work of allocating so many kilobytes, or a full collection for 0; 1 "
                  "if a cycle ended.",
                  "step")
        .Method<&ScriptManager::StopGC>("StopGC")
        .Describe("Stops automatic collection; then scripts call RunGC.");

    // Unlike the other two classes, this one can be constructed by scripts: they make a delegate,
    // set its callbacks and put it in initstance. The methods form six pairs, for tick, fixed
    // step, late update, socket status, received data and pause. In each pair the setLuaToHost
    // method stores the callback and the setHostToLua method calls it, so a new event needs both.
    lua.Class<HostLuaDelegate>("VantorClient.HostLuaDelegate")
        .DescribeClass("Hands the host component's frames, socket news and pauses to script callbacks.")
        .Constructor<&binding::New<HostLuaDelegate>>()
        .Describe("Makes a delegate with no callbacks.")
        .Field<&HostLuaDelegate::initstance>("initstance")
        .Describe("The delegate that the host component calls; scripts may replace it, even with nil.")
        .Method<&HostLuaDelegate::setLuaToHostTickCallBack>("setLuaToHostTickCallBack")
        .Describe("Sets the function called every frame with the frame's seconds.", "callback")
        .Method<&HostLuaDelegate::setLuaToHostFixedCallBack>("setLuaToHostFixedCallBack")
        .Describe("Sets the function called at each fixed step with its seconds.", "callback")
        .Method<&HostLuaDelegate::setLuaToHostLateCallBack>("setLuaToHostLateCallBack")
        .Describe("Sets the function called after each frame's updates with the frame's seconds.", "callback")
        .Method<&HostLuaDelegate::setLuaToHostSocketStatusCallBack>("setLuaToHostSocketStatusCallBack")
        .Describe("Sets the function called with a socket's new status.", "callback")
        .Method<&HostLuaDelegate::setLuaToHostSocketReciveCallBack>("setLuaToHostSocketReciveCallBack")
        .Describe("Sets the function called with the bytes that a socket received.", "callback")
        .Method<&HostLuaDelegate::setLuaToHostAppPauseCallBack>("setLuaToHostAppPauseCallBack")
        .Describe("Sets the function called with true when the application pauses, false when it goes on.", "callback")
        .Method<&HostLuaDelegate::setHostToLuaTickCallBack>("setHostToLuaTickCallBack")
        .Describe("Calls the frame callback with so many seconds; a failure is logged.", "seconds")
        .Method<&HostLuaDelegate::setHostToLuaFixedCallBack>("setHostToLuaFixedCallBack")
        .Describe("Calls the fixed-step callback with so many seconds; a failure is logged.", "seconds")
        .Method<&HostLuaDelegate::setHostToLuaLateCallBack>("setHostToLuaLateCallBack")
        .Describe("Calls the late callback with so many seconds; a failure is logged.", "seconds")
        .Method<&HostLuaDelegate::setHostToLuaSocketStatusCallBack>("setHostToLuaSocketStatusCallBack")
        .Describe("Calls the socket status callback; a failure is logged.", "status")
        .Method<&HostLuaDelegate::setHostToLuaSocketReciveCallBack>("setHostToLuaSocketReciveCallBack")
        .Describe("Calls the socket callback with received bytes; a failure is logged.", "data")
        .Method<&HostLuaDelegate::setHostToLuaAppPauseCallBack>("setHostToLuaAppPauseCallBack")
        .Describe("Calls the pause callback; a failure is logged.", "paused");

    // The methods stay callable although they do nothing, so that scripts containing profiling
    // calls run without checking for a profiler. GetProfileTime still gives a number, so
    // arithmetic on it works.
    lua.Class<LuaProfile>("VantorClient.LuaProfile")
        .DescribeClass("A profiler that scripts may call in any build; it records nothing.")
        .Static<&LuaProfile::GetInstance>("GetInstance")
        .Describe("The one profiler.")
        .Method<&LuaProfile::Start>("Start")
        .Describe("Does nothing.")
        .Method<&LuaProfile::Stop>("Stop")
        .Describe("Does nothing.")
        .Method<&LuaProfile::Save>("Save")
        .Describe("Does nothing.")
        .Method<&LuaProfile::AddUserData>("AddUserData")
        .Describe("Does nothing.", "key, value")
        .Method<&LuaProfile::GetProfileTime>("GetProfileTime")
        .Describe("Always 0.");
}

} // namespace vantor
