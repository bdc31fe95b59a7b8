#pragma once

// How objects cross into Lua and back. An engine object travels as its handle, so scripts never keep one alive;
// a plain object travels with a share in its ownership, unless it is Permanent.

#include "binding/Stack.h"
#include "engine/world/Object.h"

#include <memory>

namespace vantor::binding {

struct ScriptClass;

struct EngineBox {
    static constexpr Tag kTag = Tag::EngineObject;

    Tag tag = kTag;
    engine::Handle handle;
    const ScriptClass* type = nullptr;
};

/// Null if the value is no engine object, or a destroyed one.
inline engine::Object* ToEngineObject(lua_State* lua, int index) {
    const EngineBox* box = ToBox<EngineBox>(lua, index);
    return box ? engine::Resolve(box->handle) : nullptr;
}

/// Whether the value is an object of that class, or was one before it was destroyed.
bool MatchesEngineClass(lua_State* lua, int index, const engine::ClassInfo& type);
[[noreturn]] void FailEngineObject(lua_State* lua, int index, const engine::ClassInfo& expected);

/// Pushes nil for null and for a destroyed object.
void PushEngineObject(lua_State* lua, const engine::Object* object);

/// The class of the object at `index`, engine or plain, as its Lua value knows it; null for any other value.
const ScriptClass* ClassOfValue(lua_State* lua, int index);

/// If the engine object at `index` has become one of another class, gives its Lua value that class and returns it.
const ScriptClass* RefreshClass(lua_State* lua, int index);

/// The value as a `type`, sharing its ownership; null if it is none. The pointer of a Permanent owns nothing.
std::shared_ptr<void> SharePlainObject(lua_State* lua, int index, const std::type_info& type);
/// The same without the share; valid while the value stays on the stack.
void* ToPlainObject(lua_State* lua, int index, const std::type_info& type);
[[noreturn]] void FailPlainObject(lua_State* lua, int index, const std::type_info& expected);

bool IsExported(lua_State* lua, const std::type_info& type);
/// `object` must not be null. Throws Error if the type is not exported.
void PushPlainObject(lua_State* lua, std::shared_ptr<void> object, const std::type_info& type);

/// The __gc of plain objects.
int ReleasePlainObject(lua_State* lua);

} // namespace vantor::binding
