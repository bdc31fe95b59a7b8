/*
 * Publishes the network classes to Lua: the connection manager, the byte buffer and the
 * area-of-interest manager. Each class is one chain in which a binding names a C++ function and
 * the Describe after it gives that entry's help text and, where there are any, its parameter
 * names. AddProto and Parse2Stream work on the raw Lua stack and hand a table on by its index; the
 * other entries bind members directly, so their behaviour is found in the classes themselves.
 */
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
    // Argument 1 is the manager on which the script called the method. Its value is not used,
    // since DataParse keeps the layouts; the script's own arguments begin at 2.
    binding::Read<NetManager>(lua, 1);
    // The table is not converted here: DataParse gets the Lua state and index 3 and reads the
    // layout itself. No socket is involved, so layouts can be registered before Start.
    DataParse::Instance().AddProto(binding::Read<int>(lua, 2), lua, 3);
    return stack.Returns(0);
}

/// (self, id, values) -> whether the id has a layout, ByteArray
int Parse2Stream(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Read<NetManager>(lua, 1);
    // Shared ownership lets the buffer outlive this call once the script holds it.
    const auto bytes = std::make_shared<ByteArray>();
    // The order of the two pushes is the order of the results: the flag, then the buffer. The
    // script gets a buffer in either case, so it has to test the flag to learn whether the id had
    // a layout.
    binding::Push(lua, DataParse::Instance().Parse2Stream(binding::Read<int>(lua, 2), lua, 3, *bytes));
    binding::Push(lua, bytes);
    return stack.Returns(2);
}

// The quoted names are what scripts call, so renaming one breaks them. Start comes first, then
// RegisterLuaHandler, then Connect, because the handlers are kept with the socket table and apply
// to later connections only. Stop drops that table, so they have to be registered again after the
// next Start. The heartbeat settings, AddProto and Parse2Stream need no table and work at any
// time.
void ExportNetManager(binding::Exports& lua) {
    // AddProto is bound under two names, and ConnectAsyn ends in Connect with its timeout dropped,
    // so a change to either function reaches both of its entries.
    lua.Class<NetManager>("VantorClient.NetManager")
        .DescribeClass(
            "The scripts' way to the game servers: connections, messages and the heartbeat, between Start and Stop.")
        .Static<&NetManager::GetInstance>("GetInstance")
        .Describe("The one network manager.")
        .Method<&NetManager::Start>("Start")
        .Describe("Starts the manager; it may be repeated.")
        .Method<&NetManager::Stop>("Stop")
        .Describe("Joins every thread and forgets the handlers; a handler may call it.")
        .Method<&NetManager::Update>("Update")
        .Describe("Applies the pending disconnects and calls the handlers; scripts call it every frame.")
        .Method<&NetManager::RegisterLuaHandler>("RegisterLuaHandler")
        .Describe("Sets the handlers of the connections made from now on: connect(id, host, port), disconnect(id), "
                  "reconnect(id, code), receive(id, number, body).",
                  "connect, disconnect, reconnect, receive")
        .Method<&NetManager::Connect>("Connect")
        .Describe("Starts connecting in the background and gives the connection's id at once.", "host, port")
        .Method<&NetManager::ConnectAsyn>("ConnectAsyn")
        .Describe("The same; the time-out is not used.", "host, port, timeout")
        .Method<&NetManager::Disconnect>("Disconnect")
        .Describe("Closes a connection at the next Update, calling no handler.", "id")
        .Method<&NetManager::SendLuaProtobuf>("SendLuaProtobuf")
        .Describe("Sends a message of a number, whose low 16 bits count, and a body; an unknown id is ignored.",
                  "id, number, body")
        .Method<&NetManager::SendGameId>("SendGameId")
        .Describe("Sends the game's id as the first message of a connection.", "id")
        .Method<&NetManager::SetBackGroundHeartBeatEnable>("SetBackGroundHeartBeatEnable")
        .Describe("Switches the heartbeat that runs while the game is in the background on or off.",
                  "enable, intervalSeconds, durationSeconds")
        .Method<&NetManager::SetBackGroundHeartBeatInfo>("SetBackGroundHeartBeatInfo")
        .Describe("Sets the heartbeat's message number from a system and a number of 8 bits each.", "sysId, numId")
        .Method<&NetManager::HasBackgroundHeartbeat>("HasBackgroundHeartbeat")
        .Describe("Always true: the heartbeat is there.")
        .Method<&AddProto>("AddProto")
        .Describe("Registers the layout of a message id, as a table; the first under an id stays.", "id, layout")
        .Method<&AddProto>("RegisterLuaProtocal")
        .Describe("The same as AddProto.", "id, layout")
        .Method<&Parse2Stream>("Parse2Stream")
        .Describe("Encodes a table of values by the layout of an id: whether it has one, and a byte array.",
                  "id, values");
}

// The template argument decides size and sign: a byte of 255 comes back as 255 from ReadByte and
// as -1 from ReadInt8. WriteByte and WriteUInt8 share one instance, as do ReadByte and ReadUInt8.
// Reading does not mirror writing, as the byte orders differ: a 16-bit 1 is stored as 01 00, and
// ReadUInt16 over those bytes gives 256.
void ExportByteArray(binding::Exports& lua) {
    // GetData and GetDataLength belong together: the array is 2048 bytes long whatever was
    // written, so only the length tells where the content ends, and a result has to be used or
    // copied before the next GetData overwrites it. Length is a different figure, cut to 16 bits:
    // a store of 65537 bytes reports 1.
    lua.Class<ByteArray>("VantorClient.ByteArray")
        .DescribeClass("A buffer in which scripts build message bodies, written little-endian, and take them apart, "
                       "read big-endian.")
        .Constructor<&ByteArray::Construct>()
        .Describe("Makes an empty buffer, or one over bytes: a string is copied, an Engine.Bytes shared.", "bytes")
        .Method<&ByteArray::WriteBoolean>("WriteBoolean")
        .Describe("Writes a flag as a byte of 1 or 0.", "value")
        .Method<&ByteArray::Write<std::uint8_t>>("WriteByte")
        .Describe("Writes an unsigned byte.", "value")
        .Method<&ByteArray::Write<std::int8_t>>("WriteInt8")
        .Describe("Writes a signed byte.", "value")
        .Method<&ByteArray::Write<std::uint8_t>>("WriteUInt8")
        .Describe("Writes an unsigned byte.", "value")
        .Method<&ByteArray::Write<std::int16_t>>("WriteInt16")
        .Describe("Writes a signed 16-bit integer.", "value")
        .Method<&ByteArray::Write<std::uint16_t>>("WriteUInt16")
        .Describe("Writes an unsigned 16-bit integer.", "value")
        .Method<&ByteArray::Write<std::int32_t>>("WriteInt32")
        .Describe("Writes a signed 32-bit integer.", "value")
        .Method<&ByteArray::Write<std::uint32_t>>("WriteUInt32")
        .Describe("Writes an unsigned 32-bit integer.", "value")
        .Method<&ByteArray::Write<std::int64_t>>("WriteInt64")
        .Describe("Writes a signed 64-bit integer.", "value")
        .Method<&ByteArray::Write<std::uint64_t>>("WriteUInt64")
        .Describe("Writes an unsigned 64-bit integer.", "value")
        .Method<&ByteArray::WriteFloat>("WriteFloat")
        .Describe("Writes a number rounded to single precision; infinities and NaN stay what they are.", "value")
        .Method<&ByteArray::Write<double>>("WriteDouble")
        .Describe("Writes a number in double precision.", "value")
        .Method<&ByteArray::WriteBytes>("WriteBytes")
        .Describe("Writes bytes with their 16-bit length before them.", "bytes")
        .Method<&ByteArray::WriteUTF>("WriteUTF")
        .Describe("Writes a text's UTF-8 bytes with their length before them.", "text")
        .Method<&ByteArray::WriteRawBytes>("WriteRawBytes")
        .Describe("Writes bytes as they are.", "bytes")
        .Method<&ByteArray::ReadBoolean>("ReadBoolean")
        .Describe("Reads a byte; true if it is 1.")
        .Method<&ByteArray::Read<std::uint8_t>>("ReadByte")
        .Describe("Reads an unsigned byte.")
        .Method<&ByteArray::Read<std::int8_t>>("ReadInt8")
        .Describe("Reads a signed byte.")
        .Method<&ByteArray::Read<std::uint8_t>>("ReadUInt8")
        .Describe("Reads an unsigned byte.")
        .Method<&ByteArray::Read<std::int16_t>>("ReadInt16")
        .Describe("Reads a signed 16-bit integer.")
        .Method<&ByteArray::Read<std::uint16_t>>("ReadUInt16")
        .Describe("Reads an unsigned 16-bit integer.")
        .Method<&ByteArray::Read<std::int32_t>>("ReadInt32")
        .Describe("Reads a signed 32-bit integer.")
        .Method<&ByteArray::Read<std::uint32_t>>("ReadUInt32")
        .Describe("Reads an unsigned 32-bit integer.")
        .Method<&ByteArray::Read<std::int64_t>>("ReadInt64")
        .Describe("Reads a signed 64-bit integer.")
        .Method<&ByteArray::Read<std::uint64_t>>("ReadUInt64")
        .Describe("Reads an unsigned 64-bit integer.")
        .Method<&ByteArray::Read<float>>("ReadFloat")
        .Describe("Reads a single-precision number.")
        .Method<&ByteArray::Read<double>>("ReadDouble")
        .Describe("Reads a double-precision number.")
        .Method<&ByteArray::ReadBytes>("ReadBytes")
        .Describe("Reads bytes after their 16-bit length.")
        .Method<&ByteArray::ReadUTF>("ReadUTF")
        .Describe("Reads a text after its length; malformed sequences become U+FFFD.")
        .Method<&ByteArray::Data>("Data")
        .Describe("Everything stored, also beyond the position.")
        .Method<&ByteArray::GetData>("GetData")
        .Describe("The bytes up to the position, at the start of a 2048-byte array that every call reuses.")
        .Method<&ByteArray::GetDataLength>("GetDataLength")
        .Describe("The position: the bytes written or read so far.")
        .Method<&ByteArray::Length>("Length")
        .Describe("The low 16 bits of the store's length.")
        .Method<&ByteArray::Clear>("Clear")
        .Describe("Goes back to the start, keeping the bytes.")
        .Method<&ByteArray::Dispose>("Dispose")
        .Describe("Releases the store; reading and writing are errors from then on.");
}

// Scripts handle two kinds of number here. AddObj and AddWatcher return keys from one shared
// counter, and the update and delete calls take those; the handlers get the watcher's key but the
// objects' own ids. On a fresh counter, AddObj with id 7001 returns 1 and a following AddWatcher
// returns 2; the object is moved with 1, while the enter handler gets 2 and a list holding 7001.
void ExportAoiManager(binding::Exports& lua) {
    // GetAoiZoneObjs shows the view of the last search, so for a watcher added since then the
    // callback is not called. After ResetAOIKey without Clear, an add that reaches a key still in
    // use throws. DelObj and DelWatcher do the same work.
    lua.Class<AoiManager>("VantorClient.AoiManager")
        .DescribeClass("Tells the scripts which objects come into and go out of each watcher's view.")
        .Static<&AoiManager::GetInstance>("GetInstance")
        .Describe("The one manager.")
        .Method<&AoiManager::RegisterLuaHandler>("RegisterLuaHandler")
        .Describe("Sets the functions called as handler(watcherKey, ids) when objects enter and leave a view.",
                  "enter, leave")
        .Method<&AoiManager::AddObj>("AddObj")
        .Describe("Adds an object at a point, with a mask of its kinds and an id of the script's, and gives its key; "
                  "an id present already gives its key.",
                  "x, y, mask, id")
        .Method<&AoiManager::UpdateObj>("UpdateObj")
        .Describe("Moves an object.", "key, x, y")
        .Method<&AoiManager::DelObj>("DelObj")
        .Describe("Deletes whatever is under the key.", "key")
        .Method<&AoiManager::AddWatcher>("AddWatcher")
        .Describe("Adds a watcher at a point, seeing the objects that share a bit of its mask within half-sizes across "
                  "and up; gives its key.",
                  "x, y, halfWidth, halfHeight, mask")
        .Method<&AoiManager::UpdateWatcher>("UpdateWatcher")
        .Describe("Moves a watcher.", "key, x, y")
        .Method<&AoiManager::DelWatcher>("DelWatcher")
        .Describe("Deletes whatever is under the key.", "key")
        .Method<&AoiManager::GetAoiZoneObjs>("GetAoiZoneObjs")
        .Describe("Calls function(key, ids) with a watcher's whole view, unless it is empty.", "key, callback")
        .Method<&AoiManager::Update>("Update")
        .Describe("Reports the changes of the marked watchers' views; what handlers change waits for the next one.")
        .Method<&AoiManager::Clear>("Clear")
        .Describe("Removes every object and watcher.")
        .Method<&AoiManager::ResetAOIKey>("ResetAOIKey")
        .Describe("Makes the next key 1 again, after Clear.")
        .Method<&AoiManager::InitAoiInfo>("InitAoiInfo")
        .Describe("Does nothing: the zone needs no sizes.", "mapWidth, mapHeight, zoneWidth, zoneHeight");
}

} // namespace

// The one entry point of these bindings; a further class needs its own function above and a call
// here.
void ExportNetworkClasses(binding::Exports& lua) {
    ExportNetManager(lua);
    ExportByteArray(lua);
    ExportAoiManager(lua);
}

} // namespace vantor
