/*
 * Gives callers one way to the socket table and the background heartbeat. Start creates the table
 * and shares it with the heartbeat, Stop takes both down, and in between every connection call
 * goes through GetSocket, which throws while there is no table. The heartbeat settings skip that
 * check.
 */
#include "network/NetManager.h"

#include "base/Log.h"
#include "core/BuildSettings.h"
#include "network/link/NetSocket.h"
#include "network/link/ProtobufSerializer.h"
#include "network/link/ScriptListener.h"

namespace vantor {

void NetManager::Start() {
    if (mNetSocket)
        return;
    auto table = std::make_shared<NetSocket>();
    // The callback holds its own reference, so the table is still there for a beat sent while Stop
    // runs.
    mHeartbeat.Start([table](const TCPPack& beat) { table->Broadcast(beat); });
    mNetSocket = std::move(table);
}

void NetManager::Stop() {
    if (!mNetSocket)
        return;
    mNetSocket->Clear();
    mHeartbeat.Stop();
    mNetSocket = nullptr;
}

NetSocket& NetManager::GetSocket() const {
    if (!mNetSocket)
        throw Error("NetManager is not started");
    return *mNetSocket;
}

void NetManager::Update() {
    // A handler may call Stop, which drops the member's reference; this copy keeps the table alive
    // until its Update returns.
    const std::shared_ptr<NetSocket> outlivesStop = mNetSocket;
    GetSocket().Update();
}

void NetManager::RegisterLuaHandler(binding::LuaFunction connect, binding::LuaFunction disconnect,
                                    binding::LuaFunction reconnect, binding::LuaFunction receive) {
    GetSocket().SetListener(std::make_shared<ScriptListener>(std::move(connect), std::move(disconnect),
                                                             std::move(reconnect), std::move(receive)));
}

int NetManager::Connect(std::string ip, std::uint16_t port) {
    return GetSocket().Connect(std::move(ip), port);
}

void NetManager::Disconnect(int id) {
    GetSocket().Disconnect(id);
    Log::Info("===============> Lua断开Socket连接：{}", id);
}

void NetManager::SendLuaProtobuf(int id, std::int64_t msgNo, std::optional<ByteView> body) {
    // 65537 goes out as 1, and a missing body as an empty one.
    GetSocket().Send(id, {static_cast<std::uint16_t>(msgNo), body.value_or(ByteView())});
}

void NetManager::SendGameId(int id) {
    // Serialised once, on the first call, and reused.
    static const Bytes body = ProtobufSerializer::SerializeGameId(BuildSettings::GameId);
    GetSocket().Send(id, {0, body});
}

void NetManager::SetBackGroundHeartBeatEnable(bool enable, int intervalSeconds, int durationSeconds) {
    if (enable)
        mHeartbeat.Enable(intervalSeconds, durationSeconds);
    else
        mHeartbeat.Disable();
}

void NetManager::SetBackGroundHeartBeatInfo(int sysId, int numId) {
    // 2 and 5 give 517; a numId above 255 would spill into the sysId bits.
    mHeartbeat.SetMessageNumber(static_cast<std::uint16_t>(sysId << 8 | numId));
}

} // namespace vantor
