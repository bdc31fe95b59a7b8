#pragma once

// Engine.Bytes: a byte array of fixed length, held inside its Lua userdata.

#include "base/Bytes.h"
#include "binding/Forward.h"

#include <optional>

namespace vantor::binding {

void OpenBytesClass(lua_State* lua);

/// Pushes a copy of the bytes.
void PushBytes(lua_State* lua, ByteView bytes);

/// The content of an Engine.Bytes, valid while it stays on the stack; nothing for any other value.
std::optional<std::span<std::uint8_t>> ToBytesView(lua_State* lua, int index);

} // namespace vantor::binding
