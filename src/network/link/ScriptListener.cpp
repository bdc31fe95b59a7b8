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
}

} // namespace vantor
