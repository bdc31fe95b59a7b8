/*
 * Carries out the conversions declared in Convert.h that need no template: integer checks, tables
 * of named numbers, bytes, byte colours and engine classes. The Matches functions only answer
 * whether a value fits, so that an overload can be chosen, while the Read functions check again
 * and throw. Tables go through PushRawField, which bypasses metamethods, so no script code runs
 * during a conversion.
 */
#include "binding/Convert.h"

#include "binding/ClassTable.h"

namespace vantor::binding {
namespace {

// Returns the Lua type of the pushed value. `table` must be an absolute position, since the name
// is pushed before the table is accessed.
int PushRawField(lua_State* lua, int table, const char* name) {
    lua_pushstring(lua, name);
    return lua_rawget(lua, table);
}

bool IsOptional(std::string_view name) {
    return name == "a";
}

} // namespace

// Lua would also convert a string such as "5", hence the second test. 3.0 passes, 3.5 does not.
bool detail::IsInteger(lua_State* lua, int index) {
    int isWhole = 0;
    lua_tointegerx(lua, index, &isWhole);
    return isWhole && lua_type(lua, index) == LUA_TNUMBER;
}

lua_Integer detail::ReadInteger(lua_State* lua, int index, lua_Integer lowest, lua_Integer highest) {
    if (lua_type(lua, index) != LUA_TNUMBER)
        FailKind(lua, index, "integer");
    int isWhole = 0;
    const lua_Integer number = lua_tointegerx(lua, index, &isWhole);
    if (!isWhole)
        throw ArgumentError(index, "number has no integer representation");
    if (number < lowest || number > highest)
        throw ArgumentError(index, fmt::format("{} is out of range", number));
    return number;
}

// Convert<float> comes here when its range test fails, which NaN also does. 1e300 gives the
// largest float, -math.huge the lowest.
float detail::SaturateToFloat(int index, double number) {
    if (std::isnan(number))
        throw ArgumentError(index, "number expected, got NaN");
    return number > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

bool detail::HasNumbers(lua_State* lua, int index, std::span<const char* const> names) {
    const StackGuard stack(lua);
    // The table test must come first, because a raw access needs a real table.
    return lua_istable(lua, index) && std::all_of(names.begin(), names.end(), [&](const char* name) {
               const int kind = PushRawField(lua, index, name);
               lua_pop(lua, 1);
               return kind == LUA_TNUMBER || (kind == LUA_TNIL && IsOptional(name));
           });
}

void detail::ReadNumbers(lua_State* lua, int index, std::span<const char* const> names, float* values) {
    const StackGuard stack(lua);
    OfKind<LUA_TTABLE>::Expect(lua, index);
    for (const char* name : names) {
        // For a missing "a" nothing is written, yet `values` still advances, so each name keeps
        // its own slot.
        if (PushRawField(lua, index, name) != LUA_TNIL)
            *values = ReadItem<float>(lua, index, -1);
        else if (!IsOptional(name))
            throw ArgumentError(index, fmt::format("the table lacks the field '{}'", name));
        lua_pop(lua, 1);
        ++values;
    }
}

void detail::PushNumbers(lua_State* lua, std::span<const char* const> names, const float* values) {
    const StackGuard stack(lua, 1);
    lua_createtable(lua, 0, static_cast<int>(names.size()));
    for (const char* name : names) {
        lua_pushnumber(lua, *values++);
        lua_setfield(lua, -2, name);
    }
}

bool Convert<ByteView>::Matches(lua_State* lua, int index, Fit fit) {
    // A string matches only in the lenient round, so an overload that takes a real string wins
    // over one that takes bytes.
    return ToBytesView(lua, index) || (fit == Fit::Lenient && lua_type(lua, index) == LUA_TSTRING);
}

ByteView Convert<ByteView>::Read(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TSTRING)
        return AsBytes(ViewString(lua, index));
    if (const std::optional<ByteView> bytes = ToBytesView(lua, index))
        return *bytes;
    FailKind(lua, index, "Engine.Bytes or string");
}

Bytes Convert<Bytes>::Read(lua_State* lua, int index) {
    const ByteView bytes = Convert<ByteView>::Read(lua, index);
    return {bytes.begin(), bytes.end()};
}

Color32 Convert<Color32>::Read(lua_State* lua, int index) {
    // Alpha starts at 255, so {r=255, g=0, b=0} reads as opaque red. The scale then maps 0 to 255
    // onto 0 to 1 for ToColor32.
    Color channels{0, 0, 0, 255};
    detail::ReadNumbers(lua, index, kNames, &channels.r);
    return ToColor32(channels * (1 / 255.0f));
}

void Convert<Color32>::Push(lua_State* lua, Color32 color) {
    const StackGuard stack(lua, 1);
    // The order must follow kNames, which supplies the key for each position.
    const std::uint8_t channels[] = {color.r, color.g, color.b, color.a};
    lua_createtable(lua, 0, 4);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        lua_pushinteger(lua, channels[i]);
        lua_setfield(lua, -2, kNames[i]);
    }
}

bool Convert<engine::ClassInfo>::Matches(lua_State* lua, int index, Fit) {
    const ScriptClass* found = ClassTable::Of(lua).FindByTable(lua, index);
    // Plain classes have tables too, but their engineClass is null.
    return found && found->engineClass;
}

const engine::ClassInfo& Convert<engine::ClassInfo>::Read(lua_State* lua, int index) {
    const ScriptClass* found = ClassTable::Of(lua).FindByTable(lua, index);
    if (!found || !found->engineClass)
        FailKind(lua, index, "class of engine objects");
    return *found->engineClass;
}

void Convert<engine::ClassInfo>::Push(lua_State* lua, const engine::ClassInfo& type) {
    const StackGuard stack(lua, 1);
    ClassTable::Of(lua).PushClass(lua, type);
}

} // namespace vantor::binding
