/*
 * Runs a table of callback setters and their matching forwarders against one Lua function that
 * fails, and checks that each failure is logged under the label of its own callback.
 */
#include "script/HostLuaDelegate.h"

#include "binding/Calls.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using Setter = void (HostLuaDelegate::*)(binding::LuaFunction);

// Pairs a setter with the call that triggers it. The lambdas capture nothing, which is what lets
// them convert to plain function pointers.
struct Forwarder {
    Setter set;
    void (*call)(const HostLuaDelegate&);
    const char* label;
};

TEST(HostLuaDelegateTest, EachForwarderNamesItsOwnCallbackWhenItFails) {
    const Forwarder kForwarders[] = {
        {&HostLuaDelegate::setLuaToHostTickCallBack, [](auto& host) { host.setHostToLuaTickCallBack(0.1f); },
         "tick回调Error"},
        {&HostLuaDelegate::setLuaToHostFixedCallBack, [](auto& host) { host.setHostToLuaFixedCallBack(0.1f); },
         "tickFixed回调Error"},
        {&HostLuaDelegate::setLuaToHostLateCallBack, [](auto& host) { host.setHostToLuaLateCallBack(0.1f); },
         "tickLate回调Error"},
        {&HostLuaDelegate::setLuaToHostSocketStatusCallBack,
         [](auto& host) { host.setHostToLuaSocketStatusCallBack(3); }, "socket的status回调Error"},
        {&HostLuaDelegate::setLuaToHostSocketReciveCallBack,
         [](auto& host) { host.setHostToLuaSocketReciveCallBack(AsBytes("data")); }, "socket的receive回调Error"},
        {&HostLuaDelegate::setLuaToHostAppPauseCallBack, [](auto& host) { host.setHostToLuaAppPauseCallBack(true); },
         "app暂停回调Error"},
    };
    const auto state = binding::LuaState::Create();
    // Declared after the state, so it is destroyed first and lets go of its Lua function while the
    // state still exists.
    binding::LuaFunction failing;
    state->Protected([&](lua_State* lua) {
        // Loading only compiles the chunk and leaves it on top of the stack, where index -1 picks
        // it up; the error is raised when a forwarder calls it.
        luaL_loadstring(lua, "error('the callback fails')");
        failing = binding::LuaFunction(lua, -1);
    });

    for (const Forwarder& forwarder : kForwarders) {
        SCOPED_TRACE(forwarder.label);
        HostLuaDelegate host;
        forwarder.call(host); // Unset: nothing to hear.
        (host.*forwarder.set)(failing);
        const test::LogCapture logged;
        forwarder.call(host);
        EXPECT_EQ(logged.Count(forwarder.label, Severity::Info), 1);
        // Counting the ending that the labels share shows that no second callback was reported
        // along with the right one.
        EXPECT_EQ(logged.Count("回调Error", Severity::Info), 1);
    }
}

} // namespace
} // namespace vantor
