#include "binding/Stack.h"

#include "binding/ClassTable.h"

#include <cstring>

namespace vantor::binding {
namespace {

/// The running host function as messages name it: the member that it is, or else what the script called it.
/// Describes the frame for the caller.
std::string NameOfRunningFunction(lua_State* lua, lua_Debug& frame) {
    if (!lua_getstack(lua, 0, &frame) || !lua_getinfo(lua, "nf", &frame))
        return "?";
    std::string member = ClassTable::Of(lua).NameOfMember(lua, -1, frame.name ? frame.name : "");
    lua_pop(lua, 1);
    if (member.empty())
        member = frame.name ? frame.name : "?";
    return member;
}

} // namespace

std::string KindOf(lua_State* lua, int index) {
    index = lua_absindex(lua, index); // What it pushes would move a relative index.
    if (lua_type(lua, index) != LUA_TUSERDATA)
        return luaL_typename(lua, index);
    if (luaL_getmetafield(lua, index, "__name") == LUA_TNIL)
        return luaL_typename(lua, index);
    std::string name = lua_type(lua, -1) == LUA_TSTRING ? std::string(ViewString(lua, -1)) : luaL_typename(lua, index);
    lua_pop(lua, 1);
    return name;
}

void FailKind(lua_State* lua, int index, std::string_view expected) {
    throw ArgumentError(index, fmt::format("{} expected, got {}", expected, KindOf(lua, index)));
}

void FailOverload(lua_State* lua) {
    std::string kinds;
    for (int index = 1; index <= lua_gettop(lua); ++index)
        kinds += (index > 1 ? ", " : "") + KindOf(lua, index);
    lua_Debug frame{};
    const std::string function = NameOfRunningFunction(lua, frame);
    luaL_error(lua, "No matched override function to call: %s(%s)", function.c_str(), kinds.c_str());
    std::terminate();
}

// As Lua's own message for a bad argument, but naming the function by its class as well.
void RaiseFailure(lua_State* lua, const std::exception& failure) {
    const auto* argument = dynamic_cast<const ArgumentError*>(&failure);
    if (!argument)
        luaL_error(lua, "%s", failure.what());
    lua_Debug frame{};
    const std::string function = NameOfRunningFunction(lua, frame);
    int index = argument->Index;
    if (frame.namewhat && std::strcmp(frame.namewhat, "method") == 0 && --index == 0)
        luaL_error(lua, "calling '%s' on bad self (%s)", function.c_str(), argument->what());
    luaL_error(lua, "bad argument #%d to '%s' (%s)", index, function.c_str(), argument->what());
    std::terminate();
}

} // namespace vantor::binding
