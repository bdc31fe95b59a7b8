/*
 * Each connection event becomes a call to one script function, with the connection's id as first
 * argument. A failed call ends in a log line. Received bodies are also added to a running tally,
 * which triggers a collector step when it is large enough.
 */
#include "network/link/ScriptListener.h"

#include "base/Log.h"
#include "binding/Calls.h"

namespace vantor {
namespace {

bool Raised(const binding::Outcome& outcome) {
    return !outcome.error.empty();
}

} // namespace

void ScriptListener::OnConnected(int id, const std::string& host, int port) {
    if (Raised(mConnectFunc.Call(id, host, port)))
        Log::Error("======================> CallConnectFunc Error");
}

void ScriptListener::OnConnectFailed(int id) {
    if (Raised(mDisConnectFunc.Call(id)))
        Log::Warning("======================> CallDisConnectFunc Error");
}

void ScriptListener::OnLinkFailed(int id, TCPEvent cause) {
    if (Raised(mReConnectFunc.Call(id, cause)))
        Log::Warning("======================> mReConnectFunc Error");
}

void ScriptListener::OnReceived(int id, int msgNo, ByteView body) {
    if (Raised(mRecvFunc.Call(id, msgNo, AsText(body))))
        Log::Warning("======================> CallReceiveFunc Error");
    // Counted even if the handler failed. Bodies of 100 bytes count 132 each, so the 7944th
    // reaches 1048576.
    mDeliveredBytes += body.size() + kStringCost;
    if (mDeliveredBytes >= kCollectEvery)
        CollectWhatWasDelivered();
}

void ScriptListener::CollectWhatWasDelivered() {
    // Lua takes the step size in kilobytes: 1048608 bytes give 1024. The tally restarts from zero
    // even when no step follows.
    const std::size_t kilobytes = std::exchange(mDeliveredBytes, 0) >> 10;
    const std::shared_ptr<binding::LuaState> state = mRecvFunc.LockState();
    if (!state)
        return;
    // Protected, because collecting runs the scripts' finalisers. The running collector counts the strings itself.
    state->Protected([&](lua_State* lua) {
        if (!lua_gc(lua, LUA_GCISRUNNING, 0))
            lua_gc(lua, LUA_GCSTEP, static_cast<int>(kilobytes));
    });
}

} // namespace vantor
