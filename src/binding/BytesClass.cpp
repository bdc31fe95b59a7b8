#include "binding/BytesClass.h"

#include "binding/Exports.h"

namespace vantor::binding {
namespace {

constexpr const char* kClassName = "Engine.Bytes";
constinit const std::uint64_t kMetatableKey = 0;

struct BytesBox {
    static constexpr Tag kTag = Tag::Bytes;

    Tag tag = kTag;
    std::size_t size = 0;

    std::uint8_t* GetData() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};

BytesBox& ReadSelf(lua_State* lua) {
    BytesBox* box = ToBox<BytesBox>(lua, 1);
    if (!box)
        FailKind(lua, 1, kClassName);
    return *box;
}

/// The byte that the key at position 2 names, or null.
std::uint8_t* FindByte(lua_State* lua) {
    BytesBox& box = ReadSelf(lua);
    const lua_Integer position = lua_type(lua, 2) == LUA_TNUMBER ? lua_tointeger(lua, 2) : 0;
    return position >= 1 && std::cmp_less_equal(position, box.size) ? box.GetData() + position - 1 : nullptr;
}

int GetByte(lua_State* lua) {
    StackGuard stack(lua);
    if (const std::uint8_t* byte = FindByte(lua))
        lua_pushinteger(lua, *byte);
    else
        lua_pushnil(lua);
    return stack.Returns(1);
}

int SetByte(lua_State* lua) {
    StackGuard stack(lua);
    std::uint8_t* byte = FindByte(lua);
    if (!byte)
        throw ArgumentError(2, "index out of range");
    *byte = Read<std::uint8_t>(lua, 3);
    return stack.Returns(0);
}

int GetLength(lua_State* lua) {
    StackGuard stack(lua);
    lua_pushinteger(lua, static_cast<lua_Integer>(ReadSelf(lua).size));
    return stack.Returns(1);
}

int ToString(lua_State* lua) {
    StackGuard stack(lua);
    BytesBox& box = ReadSelf(lua);
    PushString(lua, AsText({box.GetData(), box.size}));
    return stack.Returns(1);
}

/// Engine.Bytes(s): pushing the view makes the copy that the new value owns.
ByteView Construct(ByteView content) {
    return content;
}

} // namespace

void OpenBytesClass(lua_State* lua) {
    static constexpr luaL_Reg kMetamethods[] = {{"__index", Shielded<GetByte>},
                                                {"__newindex", Shielded<SetByte>},
                                                {"__len", Shielded<GetLength>},
                                                {"__tostring", Shielded<ToString>},
                                                {nullptr, nullptr}};
    const StackGuard stack(lua);
    NewProtectedMetatable(lua, kClassName);
    luaL_setfuncs(lua, kMetamethods, 0);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kMetatableKey);
    Exports(lua)
        .Class<BytesBox>(kClassName)
        .DescribeClass("Bytes that scripts index from 1, b[i], with #b their count and tostring(b) their text.")
        .Constructor<&Construct>()
        .Describe("Makes a copy of a string's bytes, or of other bytes.", "content");
}

void PushBytes(lua_State* lua, ByteView bytes) {
    const StackGuard stack(lua, 1);
    auto* box = new (lua_newuserdata(lua, sizeof(BytesBox) + bytes.size())) BytesBox{.size = bytes.size()};
    std::copy(bytes.begin(), bytes.end(), box->GetData());
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &kMetatableKey);
    lua_setmetatable(lua, -2);
}

std::optional<std::span<std::uint8_t>> ToBytesView(lua_State* lua, int index) {
    if (BytesBox* box = ToBox<BytesBox>(lua, index))
        return std::span(box->GetData(), box->size);
    return std::nullopt;
}

} // namespace vantor::binding
