#pragma once

#include "binding/LuaRef.h"
#include "core/Singleton.h"
#include "network/link/Heartbeat.h"

namespace vantor {

class NetSocket;

/// The scripts' way to the game servers. Between Start and Stop it owns the connections and the heartbeat thread;
/// outside that time, whatever needs a connection throws Error.
class NetManager : public Singleton<NetManager> {
public:
    /// Both may be repeated. Stop joins every thread and forgets the handlers; a handler may call it.
    void Start();
    void Stop();

    /// Applies the pending disconnects and calls the handlers. Scripts call it every frame. From inside a handler it
    /// does nothing, and the Update that called the handler goes on.
    void Update();

    /// For the connections made from now on:
    /// connect(id, host, port); disconnect(id) when a connect failed; reconnect(id, 7 or 8); receive(id, msgNo, body).
    void RegisterLuaHandler(binding::LuaFunction connect, binding::LuaFunction disconnect,
                            binding::LuaFunction reconnect, binding::LuaFunction receive);

    /// Returns the connection's id, also if the connect has failed already.
    int Connect(std::string ip, std::uint16_t port);
    int ConnectAsyn(std::string ip, std::uint16_t port, std::uint64_t /*timeout*/) {
        return Connect(std::move(ip), port);
    }
    /// No handler hears of the connection again, even in the Update that is running; it is closed at the next
    /// Update, and messages sent meanwhile still go out.
    void Disconnect(int id);

    /// Only the low 16 bits of `msgNo` count. An unknown id is ignored.
    void SendLuaProtobuf(int id, std::int64_t msgNo, std::optional<ByteView> body);
    void SendGameId(int id);

    // These work at any time, and outlast Stop.
    void SetBackGroundHeartBeatEnable(bool enable, int intervalSeconds, int durationSeconds);
    void SetBackGroundHeartBeatInfo(int sysId, int numId);
    bool HasBackgroundHeartbeat() const { return true; }

private:
    NetSocket& GetSocket() const;

    std::shared_ptr<NetSocket> mNetSocket;
    Heartbeat mHeartbeat;
};

} // namespace vantor
