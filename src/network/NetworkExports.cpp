#include "network/NetworkExports.h"

#include "binding/Exports.h"
#include "network/NetManager.h"
#include "network/aoi/AoiManager.h"
#include "network/codec/ByteArray.h"
#include "network/codec/DataParse.h"

namespace vantor {
namespace {

/// (self, id, layout)
int AddProto(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Read<NetManager>(lua, 1);
    DataParse::Instance().AddProto(binding::Read<int>(lua, 2), lua, 3);
    return stack.Returns(0);
}

/// (self, id, values) -> whether the id has a layout, ByteArray
int Parse2Stream(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Read<NetManager>(lua, 1);
    const auto bytes = std::make_shared<ByteArray>();
    binding::Push(lua, DataParse::Instance().Parse2Stream(binding::Read<int>(lua, 2), lua, 3, *bytes));
    binding::Push(lua, bytes);
    return stack.Returns(2);
}

void ExportNetManager(binding::Exports& lua) {
    lua.Class<NetManager>("VantorClient.NetManager")
        .Static<&NetManager::GetInstance>("GetInstance")
        .Method<&NetManager::Start>("Start")
        .Method<&NetManager::Stop>("Stop")
        .Method<&NetManager::Update>("Update")
        .Method<&NetManager::RegisterLuaHandler>("RegisterLuaHandler")
        .Method<&NetManager::Connect>("Connect")
        .Method<&NetManager::ConnectAsyn>("ConnectAsyn")
        .Method<&NetManager::Disconnect>("Disconnect")
        .Method<&NetManager::SendLuaProtobuf>("SendLuaProtobuf")
        .Method<&NetManager::SendGameId>("SendGameId")
        .Method<&NetManager::SetBackGroundHeartBeatEnable>("SetBackGroundHeartBeatEnable")
        .Method<&NetManager::SetBackGroundHeartBeatInfo>("SetBackGroundHeartBeatInfo")
        .Method<&NetManager::HasBackgroundHeartbeat>("HasBackgroundHeartbeat")
        .Method<&AddProto>("AddProto")
        .Method<&AddProto>("RegisterLuaProtocal")
        .Method<&Parse2Stream>("Parse2Stream");
}

void ExportByteArray(binding::Exports& lua) {
    lua.Class<ByteArray>("VantorClient.ByteArray")
        .Constructor<&ByteArray::Construct>()
        .Method<&ByteArray::WriteBoolean>("WriteBoolean")
        .Method<&ByteArray::Write<std::uint8_t>>("WriteByte")
        .Method<&ByteArray::Write<std::int8_t>>("WriteInt8")
        .Method<&ByteArray::Write<std::uint8_t>>("WriteUInt8")
        .Method<&ByteArray::Write<std::int16_t>>("WriteInt16")
        .Method<&ByteArray::Write<std::uint16_t>>("WriteUInt16")
        .Method<&ByteArray::Write<std::int32_t>>("WriteInt32")
        .Method<&ByteArray::Write<std::uint32_t>>("WriteUInt32")
        .Method<&ByteArray::Write<std::int64_t>>("WriteInt64")
        .Method<&ByteArray::Write<std::uint64_t>>("WriteUInt64")
        .Method<&ByteArray::WriteFloat>("WriteFloat")
        .Method<&ByteArray::Write<double>>("WriteDouble")
        .Method<&ByteArray::WriteBytes>("WriteBytes")
        .Method<&ByteArray::WriteUTF>("WriteUTF")
        .Method<&ByteArray::WriteRawBytes>("WriteRawBytes")
        .Method<&ByteArray::ReadBoolean>("ReadBoolean")
        .Method<&ByteArray::Read<std::uint8_t>>("ReadByte")
        .Method<&ByteArray::Read<std::int8_t>>("ReadInt8")
        .Method<&ByteArray::Read<std::uint8_t>>("ReadUInt8")
        .Method<&ByteArray::Read<std::int16_t>>("ReadInt16")
        .Method<&ByteArray::Read<std::uint16_t>>("ReadUInt16")
        .Method<&ByteArray::Read<std::int32_t>>("ReadInt32")
        .Method<&ByteArray::Read<std::uint32_t>>("ReadUInt32")
        .Method<&ByteArray::Read<std::int64_t>>("ReadInt64")
        .Method<&ByteArray::Read<std::uint64_t>>("ReadUInt64")
        .Method<&ByteArray::Read<float>>("ReadFloat")
        .Method<&ByteArray::Read<double>>("ReadDouble")
        .Method<&ByteArray::ReadBytes>("ReadBytes")
        .Method<&ByteArray::ReadUTF>("ReadUTF")
        .Method<&ByteArray::Data>("Data")
        .Method<&ByteArray::GetData>("GetData")
        .Method<&ByteArray::GetDataLength>("GetDataLength")
        .Method<&ByteArray::Length>("Length")
        .Method<&ByteArray::Clear>("Clear")
        .Method<&ByteArray::Dispose>("Dispose");
}

void ExportAoiManager(binding::Exports& lua) {
    lua.Class<AoiManager>("VantorClient.AoiManager")
        .Static<&AoiManager::GetInstance>("GetInstance")
        .Method<&AoiManager::RegisterLuaHandler>("RegisterLuaHandler")
        .Method<&AoiManager::AddObj>("AddObj")
        .Method<&AoiManager::UpdateObj>("UpdateObj")
        .Method<&AoiManager::DelObj>("DelObj")
        .Method<&AoiManager::AddWatcher>("AddWatcher")
        .Method<&AoiManager::UpdateWatcher>("UpdateWatcher")
        .Method<&AoiManager::DelWatcher>("DelWatcher")
        .Method<&AoiManager::GetAoiZoneObjs>("GetAoiZoneObjs")
        .Method<&AoiManager::Update>("Update")
        .Method<&AoiManager::Clear>("Clear")
        .Method<&AoiManager::ResetAOIKey>("ResetAOIKey")
        .Method<&AoiManager::InitAoiInfo>("InitAoiInfo");
}

} // namespace

void ExportNetworkClasses(binding::Exports& lua) {
    ExportNetManager(lua);
    ExportByteArray(lua);
    ExportAoiManager(lua);
}

} // namespace vantor
