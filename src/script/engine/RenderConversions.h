#pragma once

#include "binding/Convert.h"
#include "binding/TypeNames.h"
#include "engine/render/PropertyId.h"

namespace vantor::binding {

/// Scripts name a shader property by its text or by its number.
template <>
struct Convert<engine::PropertyKey> {
    static bool Matches(lua_State* lua, int index, Fit) {
        return Holds<int>(lua, index) || Holds<std::string_view>(lua, index);
    }
    static engine::PropertyKey Read(lua_State* lua, int index) {
        if (Holds<std::string_view>(lua, index))
            return binding::Read<std::string_view>(lua, index);
        return binding::Read<int>(lua, index);
    }
};

namespace detail {
inline constexpr char kPropertyKey[] = "string or integer";
template <>
struct TypeName<engine::PropertyKey> : FixedName<kPropertyKey> {};
} // namespace detail

} // namespace vantor::binding
