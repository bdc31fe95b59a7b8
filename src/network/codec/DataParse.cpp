/*
 * Parses textual layouts into trees of fields, then walks such a tree beside a Lua table and
 * appends each value to a ByteArray. Parsing runs from lines to single fields, and a field that
 * names another layout leads back to parsing through AddStruct, which caches the result. Encoding
 * follows the same recursion. Field names serve to find values and are not written, so the order
 * of the lines alone decides the message format. AddProto has to come before Parse2Stream for the
 * same id.
 */
#include "network/codec/DataParse.h"

#include "base/ScopeExit.h"
#include "binding/Convert.h"
#include "network/codec/ByteArray.h"

#include <utility>

namespace vantor {
namespace {

// The list mark contains the plain separator, so a line has to be tested for the list mark first.
// A field name cannot contain a double underscore.
constexpr std::string_view kListSplit = "__T__";
constexpr std::string_view kParamSplit = "__";
constexpr std::string_view kListParamSplit = "##";
constexpr std::string_view kTypeSplit = "@";

/// Bounds the recursion, and so is also what stops a layout that refers to itself.
constexpr int kMaxDepth = 64;

/// Removes and returns what comes before the separator, or everything if there is none.
std::string_view TakePart(std::string_view& text, std::string_view separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(part.size() + separator.size(), text.size()));
    return part;
}

void ExpectTable(lua_State* lua, int index) {
    if (!lua_istable(lua, index))
        binding::FailKind(lua, index, "table");
}

/// Writes script values into a ByteArray. Each operation takes its value from the top of the stack and leaves it there.
class Encoder {
public:
    Encoder(lua_State* lua, ByteArray& bytes) : mLua(lua), mBytes(bytes) {}

    void ParseProto2Stream(const ProtoStruct& layout) {
        const binding::StackGuard stack(mLua);
        ExpectTable(mLua, -1);
        // Each list element and each nested table is one level, so a list of nested tables uses
        // two per step. A throw skips the decrement below, which does not matter because
        // Parse2Stream makes a new Encoder for each call.
        if (++mDepth > kMaxDepth)
            throw Error("the values nest more than {} deep", kMaxDepth);
        luaL_checkstack(mLua, 4, nullptr);
        for (const ProtoParam& field : layout.list) {
            lua_getfield(mLua, -1, field.name.c_str());
            try {
                ParseParam2Stream(field);
            } catch (const Error& failure) {
                // Each level adds its own name, so the message reads as a path: field 'pos': field
                // 'x': 300 is out of range.
                throw Error("field '{}': {}", field.name, failure.what());
            }
            lua_pop(mLua, 1);
        }
        --mDepth;
    }

private:
    void ParseParam2Stream(const ProtoParam& field) {
        // Comes before the switch because a list has no type letter.
        if (field.item)
            return ParseList2Stream(*field.item);
        switch (field.type) {
        case 'C': return WriteInteger<std::uint8_t>();
        case 'c': return WriteInteger<std::int8_t>();
        case 'H': return WriteInteger<std::uint16_t>();
        case 'h': return WriteInteger<std::int16_t>();
        case 'I': return WriteInteger<std::uint32_t>();
        case 'i': return WriteInteger<std::int32_t>();
        case 'L': return WriteInteger<std::uint64_t>();
        case 'l': return WriteInteger<std::int64_t>();
        case 'f': return mBytes.WriteFloat(ReadOrEmpty<double>());
        case 's':
            // The conversion happens in the stack slot, which holds a copy, so the script's table
            // keeps its number. The slot also keeps the text alive while it is written.
            lua_tolstring(mLua, -1, nullptr); // Turns a number into its text.
            return mBytes.WriteUTF(ReadOrEmpty<std::string_view>());
        case 'U':
            if (!lua_isnil(mLua, -1))
                ParseProto2Stream(*field.nested);
        }
    }

    void ParseList2Stream(const ProtoStruct& item) {
        if (lua_isnil(mLua, -1))
            return mBytes.WriteCount(0);
        ExpectTable(mLua, -1);
        const binding::StackGuard stack(mLua);
        // The count goes out before the elements, so more than 65535 of them fail before one is
        // written. A negative length from a __len metamethod becomes a huge unsigned number and
        // fails as well. A nil element throws, since a table is expected for each.
        const lua_Integer count = luaL_len(mLua, -1);
        mBytes.WriteCount(static_cast<std::size_t>(count));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_geti(mLua, -1, i);
            ParseProto2Stream(item);
            lua_pop(mLua, 1);
        }
    }

    template <class Integer>
    void WriteInteger() {
        // Goes through a signed 64-bit value, so 'L' takes nothing above 2^63 - 1. The value 200
        // fits 'C' but throws for 'c', which ends at 127.
        const auto value = ReadOrEmpty<std::int64_t>();
        if (!std::in_range<Integer>(value))
            throw Error("{} is out of range", value);
        mBytes.Write(static_cast<Integer>(value));
    }

    template <class T>
    T ReadOrEmpty() const {
        return lua_isnil(mLua, -1) ? T() : binding::Read<T>(mLua, -1);
    }

    lua_State* mLua;
    ByteArray& mBytes;
    int mDepth = 0;
};

/// The sequence in the order of its indices, which a walk with next does not promise, and then any other values.
std::vector<std::string> ReadLines(lua_State* lua, int layout) {
    const binding::StackGuard stack(lua);
    std::vector<std::string> lines = binding::Read<std::vector<std::string>>(lua, layout);
    const auto inSequence = static_cast<lua_Integer>(lines.size());
    // Keys 1 to inSequence were read above. A key that is not an integer counts as 0 and so falls
    // outside: with two lines in sequence and one under the key "x", that one becomes the third.
    // The index has to be absolute, because the walk pushes onto the stack.
    for (lua_pushnil(lua); lua_next(lua, layout); lua_pop(lua, 1))
        if (const lua_Integer key = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0; key < 1 || key > inSequence)
            lines.push_back(binding::Read<std::string>(lua, -1));
    return lines;
}

} // namespace

void DataParse::AddProto(int id, lua_State* lua, int layout) {
    // Parsing finishes before the entry is made, so a layout that throws leaves the id free for
    // another attempt.
    if (!mProtoMap.contains(id))
        mProtoMap.emplace(id, ParseProto(lua, layout));
}

bool DataParse::Parse2Stream(int id, lua_State* lua, int values, ByteArray& bytes) const {
    const ProtoStruct* layout = FindValue(mProtoMap, id);
    if (!layout)
        return false;
    ExpectTable(lua, values);
    const binding::StackGuard stack(lua);
    // The Encoder works on the top of the stack, wherever the values lie. If a field fails, those
    // before it have already been appended to `bytes`.
    lua_pushvalue(lua, values);
    Encoder(lua, bytes).ParseProto2Stream(*layout);
    lua_pop(lua, 1);
    return true;
}

ProtoStruct DataParse::ParseProto(lua_State* lua, int layout) {
    ProtoStruct parsed;
    for (const std::string& line : ReadLines(lua, layout))
        parsed.list.push_back(ParseLineContent(lua, line));
    return parsed;
}

ProtoParam DataParse::ParseLineContent(lua_State* lua, std::string_view line) {
    if (line.find(kListSplit) == std::string_view::npos)
        return ParseOneParam(lua, line, kParamSplit);

    ProtoParam list{.name = std::string(TakePart(line, kListSplit)), .item = ProtoStruct()};
    std::string_view elements = TakePart(line, kListSplit);
    // Looks for a further separator before taking a part, so that the last one is parsed too. From
    // "id@i##count@H" the first round takes "id@i" and the second "count@H". With nothing after
    // the list mark, one empty part reaches ParseOneParam, which throws.
    for (bool more = true; more;) {
        more = elements.find(kListParamSplit) != std::string_view::npos;
        list.item->list.push_back(ParseOneParam(lua, TakePart(elements, kListParamSplit), kTypeSplit));
    }
    return list;
}

ProtoParam DataParse::ParseOneParam(lua_State* lua, std::string_view text, std::string_view separator) {
    std::string_view rest = text;
    ProtoParam field{std::string(TakePart(rest, separator))};
    const std::string_view type = TakePart(rest, separator);
    // Three characters are the least for which the subtraction below does not wrap. "U_Vec_" has
    // 6, so 3 are taken from index 2, giving "Vec". For other types the first letter alone counts,
    // and an unknown one is accepted here.
    if (type.empty() || (type[0] == 'U' && type.size() < 3))
        throw Error("the layout field '{}' has no type after '{}'", text, separator);
    field.type = type[0];
    if (field.type == 'U')
        field.nested = &AddStruct(lua, std::string(type.substr(2, type.size() - 3)));
    return field;
}

const ProtoStruct& DataParse::AddStruct(lua_State* lua, const std::string& className) {
    if (const ProtoStruct* known = FindValue(mStructMap, className))
        return *known;
    // A layout enters mStructMap after its own parse has finished, so one that contains itself is
    // not found above and comes back here until the limit ends it.
    if (mParseDepth == kMaxDepth)
        throw Error("the layout proto.{} refers to itself, or nests more than {} deep", className, kMaxDepth);
    ++mParseDepth;
    // The counter outlives this call, so it has to be restored when parsing throws as well.
    const ScopeExit leave([this] { --mParseDepth; });

    luaL_checkstack(lua, 6, nullptr);
    const binding::StackGuard stack(lua);
    if (lua_getglobal(lua, "proto") != LUA_TTABLE || lua_getfield(lua, -1, className.c_str()) != LUA_TTABLE)
        throw Error("there is no layout table proto.{}", className);
    try {
        ProtoStruct parsed = ParseProto(lua, lua_gettop(lua));
        lua_pop(lua, 2);
        return mStructMap.emplace(className, std::move(parsed)).first->second;
    } catch (const binding::ArgumentError& failure) {
        throw Error("proto.{}: {}", className, failure.what());
    }
}

} // namespace vantor
