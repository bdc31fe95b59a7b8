#pragma once

#include "binding/LuaRef.h"
#include "network/link/ConnectionListener.h"

namespace vantor {

/// Hands a connection's events to the scripts' four handlers. A missing one is skipped; one that fails is logged.
class ScriptListener final : public ConnectionListener {
public:
    ScriptListener(binding::LuaFunction connect, binding::LuaFunction disconnect, binding::LuaFunction reconnect,
                   binding::LuaFunction receive)
        : mConnectFunc(std::move(connect)), mDisConnectFunc(std::move(disconnect)),
          mReConnectFunc(std::move(reconnect)), mRecvFunc(std::move(receive)) {}

    void OnConnected(int id, const std::string& host, int port) override;
    void OnConnectFailed(int id) override;
    void OnLinkFailed(int id, TCPEvent cause) override;
    void OnReceived(int id, int msgNo, ByteView body) override;

private:
    binding::LuaFunction mConnectFunc;
    binding::LuaFunction mDisConnectFunc;
    binding::LuaFunction mReConnectFunc;
    binding::LuaFunction mRecvFunc;
};

} // namespace vantor
