#pragma once

#include "binding/LuaRef.h"
#include "network/link/ConnectionListener.h"

namespace vantor {

/// Hands a connection's events to the scripts' four handlers. A missing one is skipped; one that fails is logged.
///
/// Each body reaches the receive handler as a new script string, which becomes garbage as soon as the handler is
/// done with it. While the scripts have stopped the automatic collector, its garbage is not counted towards any
/// collection, so a fast server would outgrow whatever small steps the scripts take. So the listener counts the bytes
/// it has made the scripts allocate, and once they add up to kCollectEvery, runs a collector step of that size.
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

    /// Received bytes after which the collector is given a step as large, when the scripts have stopped it.
    static constexpr std::size_t kCollectEvery = 1 << 20;
    /// What the script state spends on a string besides its characters.
    static constexpr std::size_t kStringCost = 32;

private:
    void CollectWhatWasDelivered();

    std::size_t mDeliveredBytes = 0;
    binding::LuaFunction mConnectFunc;
    binding::LuaFunction mDisConnectFunc;
    binding::LuaFunction mReConnectFunc;
    binding::LuaFunction mRecvFunc;
};

} // namespace vantor
