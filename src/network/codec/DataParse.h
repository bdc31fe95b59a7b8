#pragma once

#include "base/StringMap.h"
#include "binding/Forward.h"
#include "core/Singleton.h"

#include <optional>
#include <vector>

namespace vantor {

class ByteArray;
struct ProtoParam;

/// A parsed layout: its fields in order.
struct ProtoStruct {
    std::vector<ProtoParam> list;
};

struct ProtoParam {
    std::string name;
    /// The type letter; unused by a list.
    char type = 0;
    /// For the letter U.
    const ProtoStruct* nested = nullptr;
    /// For a list: the fields of each element.
    std::optional<ProtoStruct> item;
};

/// Encodes a script's table as a message body. Each layout is parsed once and kept for good. A layout is a sequence
/// of lines, one to a field:
///
///     "hp__i"                      C c H h I i L l: integers of 8 to 64 bits, capitals unsigned; f: float; s: text
///     "pos__U_Vec_"                the layout in the script global proto.Vec
///     "items__T__id@i##count@H"    a 16-bit count, then these fields of each element
///
/// A nil value is written as zero or as empty; a nil nested table and an unknown letter write nothing. Tables are
/// named by their absolute position on the Lua stack. Bad layouts and values throw Error.
class DataParse : public Singleton<DataParse> {
public:
    /// The first layout registered under an id stays.
    void AddProto(int id, lua_State* lua, int layout);

    /// Appends the encoded values to `bytes`; false if the id has no layout.
    bool Parse2Stream(int id, lua_State* lua, int values, ByteArray& bytes) const;

private:
    ProtoStruct ParseProto(lua_State* lua, int layout);
    ProtoParam ParseLineContent(lua_State* lua, std::string_view line);
    ProtoParam ParseOneParam(lua_State* lua, std::string_view text, std::string_view separator);
    /// The nested layout of that name, read from the scripts on first use.
    const ProtoStruct& AddStruct(lua_State* lua, const std::string& className);

    // Entries are never removed and keep their addresses, so layouts may point to them.
    NameMap<ProtoStruct> mStructMap;
    std::unordered_map<int, ProtoStruct> mProtoMap;
    int mParseDepth = 0;
};

} // namespace vantor
