#include "binding/Stack.h"

namespace vantor::binding {

void FailKind(lua_State* lua, int index, std::string_view expected) {
    const bool hasClass =
        lua_type(lua, index) == LUA_TUSERDATA && luaL_getmetafield(lua, index, "__name") == LUA_TSTRING;
    const std::string_view found = hasClass ? ViewString(lua, -1) : luaL_typename(lua, index);
    throw ArgumentError(index, fmt::format("{} expected, got {}", expected, found));
}

void FailOverload(lua_State* lua) {
    lua_pushliteral(lua, "No matched override function to call");
    lua_error(lua);
    std::terminate();
}

void RaiseFailure(lua_State* lua, const std::exception& failure) {
    if (const auto* argument = dynamic_cast<const ArgumentError*>(&failure))
        luaL_argerror(lua, argument->Index, argument->what());
    else
        luaL_error(lua, "%s", failure.what());
    std::terminate();
}

} // namespace vantor::binding
