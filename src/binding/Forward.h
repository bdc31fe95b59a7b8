#pragma once

// Names for headers that only pass these along.

struct lua_State;

namespace vantor::engine {
class StoredTypes;
}

namespace vantor::binding {
class Exports;
class LuaState;
} // namespace vantor::binding
