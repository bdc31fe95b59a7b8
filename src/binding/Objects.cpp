/*
 * Wraps engine and plain objects in tagged userdata and unwraps them again. Both push functions
 * look first in the identity table of the ClassTable, so that an object met again can give the
 * same Lua value. Engine objects are keyed there by the integer slot of their handle and plain
 * ones by address as a light userdata, so the two kinds of key cannot clash. Each box remembers
 * its script class, which the type checks and base class walks start from.
 */
#include "binding/Objects.h"

#include "binding/ClassTable.h"

#include <utility>

namespace vantor::binding {
namespace {

struct PlainBox {
    static constexpr Tag kTag = Tag::PlainObject;

    // Must stay the first field: AsBox reads the start of the userdata as the tag.
    Tag tag = kTag;
    const ScriptClass* type = nullptr;
    std::shared_ptr<void> object;
};

void SetClass(lua_State* lua, int index, const ScriptClass& type) {
    const StackGuard stack(lua);
    // Made absolute because the metatable pushed next would shift a relative index such as -1.
    index = lua_absindex(lua, index);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, type.metatableRef);
    lua_setmetatable(lua, index);
}

} // namespace

bool MatchesEngineClass(lua_State* lua, int index, const engine::ClassInfo& type) {
    const EngineBox* box = ToBox<EngineBox>(lua, index);
    if (const engine::Object* object = box ? engine::Resolve(box->handle) : nullptr)
        return type.accepts(*object);
    // A destroyed object can no longer be asked, so the class that its box last had is searched,
    // along with its bases.
    for (const ScriptClass* was = box ? box->type : nullptr; was; was = was->base)
        if (was->engineClass == &type)
            return true;
    return false;
}

void FailEngineObject(lua_State* lua, int index, const engine::ClassInfo& expected) {
    if (const EngineBox* box = ToBox<EngineBox>(lua, index); box && !engine::Resolve(box->handle))
        throw ArgumentError(index, fmt::format("the {} has been destroyed", box->type->name));
    FailKind(lua, index, expected.name);
}

void PushEngineObject(lua_State* lua, const engine::Object* object) {
    const StackGuard stack(lua, 1);
    // Through the handle, since a transform that was replaced lives on as another object.
    object = object ? engine::Resolve(object->GetHandle()) : nullptr;
    if (!object)
        return lua_pushnil(lua);
    const engine::Handle handle = object->GetHandle();
    ClassTable& classes = ClassTable::Of(lua);
    classes.PushIdentities(lua);
    const bool isUserdata = lua_rawgeti(lua, -1, handle.slot) == LUA_TUSERDATA;
    // The slot alone is no proof, since its entry may belong to an earlier object; the whole
    // handle must be equal.
    if (const EngineBox* known = isUserdata ? AsBox<EngineBox>(lua_touserdata(lua, -1)) : nullptr;
        known && known->handle == handle) {
        if (known->type->engineClass != &object->GetClass()) [[unlikely]]
            RefreshClass(lua, -1);
    } else {
        const ScriptClass& type = classes.FindFor(*object);
        lua_pop(lua, 1);
        new (lua_newuserdata(lua, sizeof(EngineBox))) EngineBox{.handle = handle, .type = &type};
        SetClass(lua, -1, type);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, -3, handle.slot);
    }
    // Moves the result over the identity table, which leaves exactly one value more than before.
    lua_replace(lua, -2);
}

const ScriptClass* ClassOfValue(lua_State* lua, int index) {
    if (const EngineBox* box = ToBox<EngineBox>(lua, index))
        return box->type;
    const PlainBox* box = ToBox<PlainBox>(lua, index);
    return box ? box->type : nullptr;
}

const ScriptClass* RefreshClass(lua_State* lua, int index) {
    const StackGuard stack(lua);
    EngineBox* box = ToBox<EngineBox>(lua, index);
    const engine::Object* object = box ? engine::Resolve(box->handle) : nullptr;
    if (!object || box->type->engineClass == &object->GetClass())
        return nullptr;
    const ScriptClass& current = ClassTable::Of(lua).FindFor(*object);
    // FindFor may give the class that the box already has although the engine classes differ; the
    // metatable then stays and null is returned.
    if (std::exchange(box->type, &current) == &current)
        return nullptr;
    SetClass(lua, index, current);
    return &current;
}

void* ToPlainObject(lua_State* lua, int index, const std::type_info& type) {
    const PlainBox* box = ToBox<PlainBox>(lua, index);
    if (!box)
        return nullptr;
    void* object = box->object.get();
    // Each step up converts the pointer as well, since a base part may lie at another address than
    // the whole object.
    for (const ScriptClass* as = box->type; as->type != &type; as = as->base) {
        if (!as->base)
            return nullptr;
        object = as->toBase(object);
    }
    return object;
}

std::shared_ptr<void> SharePlainObject(lua_State* lua, int index, const std::type_info& type) {
    void* object = ToPlainObject(lua, index, type);
    // The aliasing constructor shares the ownership held by the box but points at the converted
    // address.
    return object ? std::shared_ptr<void>(ToBox<PlainBox>(lua, index)->object, object) : nullptr;
}

void FailPlainObject(lua_State* lua, int index, const std::type_info& expected) {
    FailKind(lua, index, ClassTable::Of(lua).Require(expected).name);
}

bool IsExported(lua_State* lua, const std::type_info& type) {
    return ClassTable::Of(lua).Find(type) != nullptr;
}

void PushPlainObject(lua_State* lua, std::shared_ptr<void> object, const std::type_info& type) {
    const StackGuard stack(lua, 1);
    const void* address = object.get();
    const ClassTable& classes = ClassTable::Of(lua);
    classes.PushIdentities(lua);
    lua_rawgetp(lua, -1, address);
    // A missing entry gives null and so fails this test, as does a box of an unrelated class, for
    // instance that of an object's first member, which has the same address. The new box then
    // takes over the entry.
    if (ToPlainObject(lua, -1, type) != address) {
        const ScriptClass& exported = classes.Require(type);
        lua_pop(lua, 1);
        new (lua_newuserdata(lua, sizeof(PlainBox))) PlainBox{.type = &exported, .object = std::move(object)};
        SetClass(lua, -1, exported);
        lua_pushvalue(lua, -1);
        lua_rawsetp(lua, -3, address);
    }
    lua_remove(lua, -2);
}

int ReleasePlainObject(lua_State* lua) {
    StackGuard stack(lua);
    // Emptied rather than destroyed: another finaliser may still reach the value.
    if (PlainBox* box = ToBox<PlainBox>(lua, 1))
        box->object.reset();
    return stack.Returns(0);
}

} // namespace vantor::binding
