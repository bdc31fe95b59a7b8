#include "binding/ClassTable.h"

#include "base/StringMap.h"
#include "base/Text.h"
#include "binding/LuaState.h"
#include "binding/Objects.h"

namespace vantor::binding {
namespace {

// The metamethods below are closures over the class's members table and its ScriptClass.
//
// A method call is mostly look-up, so an object finds its methods without a call into C once it has used them: the
// first method that it finds gives it a metatable of its own, whose __index is a table of the methods it has found.
// The VM looks there first; only what is not there, properties above all, reaches IndexObject.
constexpr int kMembers = lua_upvalueindex(1);

const ScriptClass& OwnClass(lua_State* lua) {
    return *static_cast<const ScriptClass*>(lua_touserdata(lua, lua_upvalueindex(2)));
}

/// Pushes the member that the key at position 2 names, or nil, and returns its Lua type. An inherited member is
/// copied down, so that the next look-up takes one step.
int PushMember(lua_State* lua, const ScriptClass& owner) {
    const StackGuard stack(lua, 1);
    luaL_checkstack(lua, 3, nullptr); // Each base class that is searched holds one more slot.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, owner.membersRef);
    lua_pushvalue(lua, 2);
    int kind = lua_rawget(lua, -2);
    if (kind == LUA_TNIL && owner.base) {
        lua_pop(lua, 1);
        kind = PushMember(lua, *owner.base);
        if (kind != LUA_TNIL) {
            lua_pushvalue(lua, 2);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
        }
    }
    lua_remove(lua, -2);
    return kind;
}

/// The same for the object at position 1, whose class may have changed since it was handed to the scripts.
int PushObjectMember(lua_State* lua) {
    const StackGuard stack(lua, 1);
    const int kind = PushMember(lua, OwnClass(lua));
    const ScriptClass* changed = kind == LUA_TNIL ? RefreshClass(lua, 1) : nullptr;
    if (!changed)
        return kind;
    lua_pop(lua, 1);
    return PushMember(lua, *changed);
}

const Accessors& TopAccessors(lua_State* lua) {
    return *static_cast<const Accessors*>(lua_touserdata(lua, -1));
}

/// The VM calls a metamethod with a fixed number of arguments, but a script can reach it through the debug library
/// and call it with any. Fewer is a script error; further ones are dropped, as every host function ignores them.
[[gnu::cold, gnu::noinline]] void FitArguments(lua_State* lua, int count, const char* metamethod) {
    if (const int given = lua_gettop(lua); given < count)
        luaL_error(lua, "bad argument #%d to '%s.%s' (value expected)", given + 1, OwnClass(lua).name.c_str(),
                   metamethod);
    lua_settop(lua, count);
}

inline void TakeArguments(lua_State* lua, int count, const char* metamethod) {
    if (lua_gettop(lua) != count) [[unlikely]]
        FitArguments(lua, count, metamethod);
}

/// Runs a getter or a setter, with the arguments in place. A bad argument is named as the field's: its value is at
/// `value`, if it has one, else it is the object.
int CallAccessor(lua_State* lua, lua_CFunction accessor, const Accessors& field, int value) {
    try {
        StackGuard stack(lua);
        return stack.Returns(accessor(lua));
    } catch (const ArgumentError& failure) {
        return luaL_error(lua, "bad %s for %s.%s (%s)", failure.Index == value ? "value" : "object",
                          field.owner->name.c_str(), field.name.c_str(), failure.what());
    } catch (const std::exception& failure) {
        RaiseFailure(lua, failure);
    }
}

int CallGetter(lua_State* lua, const Accessors& field) {
    if (!field.get)
        return 0;
    if (!field.getsFromObjectAlone)
        lua_settop(lua, field.isStatic ? 0 : 1);
    return CallAccessor(lua, field.get, field, 0);
}

/// A field of that name that cannot be set is named as such; any other name gets the members nearest to it.
[[noreturn, gnu::cold]] void FailToSet(lua_State* lua, const Accessors* field) {
    const ScriptClass* owner = ClassOfValue(lua, 1);
    if (!owner)
        owner = &OwnClass(lua);
    const std::string name = luaL_tolstring(lua, 2, nullptr);
    const std::string mend = field ? "" : SuggestNearest(name, MemberNames(*owner));
    luaL_error(lua, "%s has no field '%s' that can be set%s", owner->name.c_str(), name.c_str(), mend.c_str());
    std::terminate();
}

int CallSetter(lua_State* lua, const Accessors* field) {
    if (!field || !field->set) [[unlikely]]
        FailToSet(lua, field);
    lua_copy(lua, 3, field->isStatic ? 1 : 2);
    lua_settop(lua, field->isStatic ? 1 : 2);
    return CallAccessor(lua, field->set, *field, field->isStatic ? 1 : 2);
}

int FindInObject(lua_State* lua);

[[gnu::noinline]] void NoteMiss(lua_State* lua) {
    const ScriptClass* owner = ClassOfValue(lua, 1);
    ClassTable::Of(lua).GetMissed().Note(lua, owner ? owner : &OwnClass(lua), {});
}

/// The __index of an object's own members table: IndexObject, for the object that the closure keeps.
int IndexThroughOwnMembers(lua_State* lua) {
    TakeArguments(lua, 2, "__index");
    lua_copy(lua, lua_upvalueindex(3), 1);
    return FindInObject(lua);
}

/// Gives the object at 1 a metatable of its own, the same as its class's but for __index: that is a table of the
/// object's own, whose metatable sends what it lacks to IndexObject. Pushes the table.
void GiveOwnMembers(lua_State* lua, int classMetatable) {
    const StackGuard stack(lua, 1);
    luaL_checkstack(lua, 5, nullptr);
    lua_createtable(lua, 0, 6);
    for (lua_pushnil(lua); lua_next(lua, classMetatable); lua_rawset(lua, -4)) {
        lua_pushvalue(lua, -2);
        lua_insert(lua, -2);
    }
    lua_createtable(lua, 0, 2);
    lua_createtable(lua, 0, 1);
    const ScriptClass* type = ClassOfValue(lua, 1);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, type->membersRef);
    lua_pushlightuserdata(lua, const_cast<ScriptClass*>(type));
    lua_pushvalue(lua, 1);
    lua_pushcclosure(lua, IndexThroughOwnMembers, 3);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -3, "__index");
    lua_insert(lua, -2);
    lua_setmetatable(lua, 1);
}

/// Leaves the member on top, which the object at 1 has just found under the key at 2, in the object's own members
/// table, so that its next look-up is the VM's own and calls no C. Members are only ever added, and one that a class
/// inherits is copied down to it, so what an object keeps there never goes stale. An object whose class changes gets
/// its class's metatable back, and with it a new table on its next look-up. The metatable is read raw: through the
/// debug library a script may have given the object another one.
void KeepMember(lua_State* lua) {
    const StackGuard stack(lua);
    luaL_checkstack(lua, 3, nullptr);
    if (!lua_getmetatable(lua, 1))
        return;
    lua_pushliteral(lua, "__index");
    if (lua_rawget(lua, -2) != LUA_TTABLE) {
        lua_pop(lua, 1);
        GiveOwnMembers(lua, lua_gettop(lua));
    }
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -4);
    lua_rawset(lua, -3);
    lua_pop(lua, 2);
}

/// The look-up of IndexObject, with its two arguments in place. A constant or a function that it finds, it leaves in
/// the object's own members table.
inline int FindInObject(lua_State* lua) {
    const Accessors* field = nullptr;
    {
        const StackGuard stack(lua, 1);
        lua_pushvalue(lua, 2);
        int kind = lua_rawget(lua, kMembers);
        if (kind == LUA_TNIL) {
            lua_pop(lua, 1);
            kind = PushObjectMember(lua);
        }
        if (kind == LUA_TLIGHTUSERDATA)
            field = &TopAccessors(lua);
        else if (kind == LUA_TNIL)
            NoteMiss(lua);
        else if (ClassOfValue(lua, 1))
            KeepMember(lua);
    }
    return field ? CallGetter(lua, *field) : 1;
}

/// The __index of objects.
int IndexObject(lua_State* lua) {
    TakeArguments(lua, 2, "__index");
    return FindInObject(lua);
}

int AssignToObject(lua_State* lua) {
    TakeArguments(lua, 3, "__newindex");
    return CallSetter(lua, PushObjectMember(lua) == LUA_TLIGHTUSERDATA ? &TopAccessors(lua) : nullptr);
}

int IndexClass(lua_State* lua) {
    TakeArguments(lua, 2, "__index");
    if (const int kind = PushMember(lua, OwnClass(lua)); kind != LUA_TLIGHTUSERDATA) {
        if (kind == LUA_TNIL)
            NoteMiss(lua);
        return 1;
    }
    return TopAccessors(lua).isStatic ? CallGetter(lua, TopAccessors(lua)) : 0;
}

int AssignToClass(lua_State* lua) {
    TakeArguments(lua, 3, "__newindex");
    const bool isStaticField = PushMember(lua, OwnClass(lua)) == LUA_TLIGHTUSERDATA && TopAccessors(lua).isStatic;
    return CallSetter(lua, isStaticField ? &TopAccessors(lua) : nullptr);
}

int CallClass(lua_State* lua) {
    if (lua_gettop(lua) == 0) [[unlikely]]
        TakeArguments(lua, 1, "__call"); // What follows the class is the constructor's.
    const ScriptClass& owner = OwnClass(lua);
    if (!owner.constructor)
        return luaL_error(lua, "%s cannot be constructed", owner.name.c_str());
    lua_remove(lua, 1);
    StackGuard stack(lua);
    return stack.Returns(owner.constructor(lua));
}

void NewMetatable(lua_State* lua, ScriptClass& owner, const luaL_Reg* metamethods) {
    const StackGuard stack(lua, 1);
    NewProtectedMetatable(lua, owner.name);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, owner.membersRef);
    lua_pushlightuserdata(lua, &owner);
    luaL_setfuncs(lua, metamethods, 2);
}

/// The __index of a table that holds classes, such as Engine: nothing, but a note of the name that it lacks.
int IndexClassesTable(lua_State* lua) {
    if (lua_gettop(lua) >= 2)
        ClassTable::Of(lua).GetMissed().Note(lua, nullptr, ViewString(lua, lua_upvalueindex(1)));
    lua_pushnil(lua);
    return 1;
}

/// Pushes the table at a dotted global name, making the tables on the way that are missing. Each one made is a
/// table of classes, until a class of its name is exported.
void PushNamedTable(lua_State* lua, std::string_view name) {
    const StackGuard stack(lua, 1);
    lua_pushglobaltable(lua);
    const std::vector<std::string_view> steps = Split(name, '.');
    for (std::size_t step = 0; step < steps.size(); ++step) {
        PushString(lua, steps[step]);
        if (lua_rawget(lua, -2) != LUA_TTABLE) {
            lua_pop(lua, 1);
            lua_newtable(lua);
            PushString(lua, steps[step]);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
            lua_createtable(lua, 0, 1);
            PushString(lua, name.substr(0, steps[step].data() + steps[step].size() - name.data()));
            lua_pushcclosure(lua, IndexClassesTable, 1);
            lua_setfield(lua, -2, "__index");
            lua_setmetatable(lua, -2);
        }
        lua_remove(lua, -2);
    }
}

int DepthOf(const ScriptClass* type) {
    return type ? 1 + DepthOf(type->base) : 0;
}

} // namespace

void NewProtectedMetatable(lua_State* lua, std::string_view className) {
    const StackGuard stack(lua, 1);
    lua_newtable(lua);
    for (const char* key : {"__name", "__metatable"}) {
        PushString(lua, className);
        lua_setfield(lua, -2, key);
    }
}

ClassTable& ClassTable::Of(lua_State* lua) {
    return LuaState::Of(lua).GetClasses();
}

void ClassTable::Open(lua_State* lua) {
    const StackGuard stack(lua);
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    mIdentitiesRef = luaL_ref(lua, LUA_REGISTRYINDEX);
    lua_newtable(lua);
    mClassesByTableRef = luaL_ref(lua, LUA_REGISTRYINDEX);
}

ScriptClass& ClassTable::Add(lua_State* lua, ScriptClass description) {
    static constexpr luaL_Reg kOfObjects[] = {{"__index", IndexObject}, {"__newindex", AssignToObject}, {}};
    static constexpr luaL_Reg kOfClass[] = {
        {"__index", IndexClass}, {"__newindex", AssignToClass}, {"__call", CallClass}, {}};

    if (Find(*description.type))
        throw Error("{} is exported twice", description.name);
    const StackGuard stack(lua);
    ScriptClass& added = mClasses.emplace_back(std::move(description));
    mByType[added.type] = &added;
    mByEngineClass.clear();

    lua_newtable(lua);
    added.membersRef = luaL_ref(lua, LUA_REGISTRYINDEX);

    NewMetatable(lua, added, kOfObjects);
    if (!added.engineClass) {
        lua_pushcfunction(lua, ReleasePlainObject);
        lua_setfield(lua, -2, "__gc");
    }
    added.metatableRef = luaL_ref(lua, LUA_REGISTRYINDEX);

    lua_rawgeti(lua, LUA_REGISTRYINDEX, mClassesByTableRef);
    PushNamedTable(lua, added.name);
    NewMetatable(lua, added, kOfClass);
    lua_setmetatable(lua, -2);
    lua_pushlightuserdata(lua, &added);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
    return added;
}

void ClassTable::PushClass(lua_State* lua, const engine::ClassInfo& type) const {
    const StackGuard stack(lua, 1);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, mClassesByTableRef);
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        if (static_cast<const ScriptClass*>(lua_touserdata(lua, -1))->engineClass == &type) {
            lua_pop(lua, 1);
            return lua_replace(lua, -2);
        }
    }
    lua_pop(lua, 1);
    lua_pushnil(lua);
}

void ClassTable::AddMember(lua_State* lua, const ScriptClass& owner, std::string_view name) {
    const StackGuard stack(lua, -1);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, owner.membersRef);
    PushString(lua, name);
    if (lua_rawget(lua, -2) != LUA_TNIL)
        throw Error("{}.{} is exported twice", owner.name, name);
    PushString(lua, name);
    lua_pushvalue(lua, -4);
    lua_rawset(lua, -4);
    lua_pop(lua, 3);
}

void ClassTable::AddField(lua_State* lua, const ScriptClass& owner, std::string_view name, Accessors accessors) {
    const StackGuard stack(lua);
    accessors.owner = &owner;
    accessors.name = name;
    lua_pushlightuserdata(lua, &mAccessors.emplace_back(std::move(accessors)));
    AddMember(lua, owner, name);
}

ScriptClass* ClassTable::Find(const std::type_info& type) const {
    ScriptClass* const* found = FindValue(mByType, &type);
    return found ? *found : nullptr;
}

ScriptClass& ClassTable::Require(const std::type_info& type) const {
    ScriptClass* found = Find(type);
    if (!found)
        throw Error("the class {} is not exported", type.name());
    return *found;
}

const ScriptClass& ClassTable::FindFor(const engine::Object& object) {
    const std::size_t index = object.GetClass().index;
    if (index >= mByEngineClass.size())
        mByEngineClass.resize(index + 1);
    const ScriptClass*& best = mByEngineClass[index];
    if (best)
        return *best;
    for (const ScriptClass& candidate : mClasses)
        if (candidate.engineClass && candidate.engineClass->accepts(object) && DepthOf(&candidate) > DepthOf(best))
            best = &candidate;
    if (!best)
        throw Error("the class {} is not exported", object.GetClass().name);
    return *best;
}

std::string ClassTable::NameOfMember(lua_State* lua, int index, std::string_view calledAs) const {
    const auto [owner, name] = MemberOf(lua, index, calledAs);
    if (!owner)
        return {};
    return name.empty() ? owner->name : fmt::format("{}.{}", owner->name, name);
}

const ListedMember* ClassTable::FindListed(const ScriptClass& owner, std::string_view name) {
    for (const ListedMember& member : owner.listed)
        if (member.name == name)
            return &member;
    return nullptr;
}

std::pair<const ScriptClass*, std::string> ClassTable::MemberOf(lua_State* lua, int index,
                                                                std::string_view calledAs) const {
    index = lua_absindex(lua, index);
    const StackGuard stack(lua);
    luaL_checkstack(lua, 4, nullptr);
    // In the order of export, so that a member is named by the class that has it and not by a copy in a derived one.
    if (!calledAs.empty()) {
        for (const ScriptClass& type : mClasses) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, type.membersRef);
            PushString(lua, calledAs);
            lua_rawget(lua, -2);
            const bool isIt = lua_rawequal(lua, -1, index);
            lua_pop(lua, 2);
            if (isIt)
                return {&type, std::string(calledAs)};
        }
    }
    // A class that is called runs its constructor in the frame of its __call, which is a member of no class.
    if (lua_tocfunction(lua, index) == CallClass && lua_getupvalue(lua, index, 2)) {
        const auto* type = static_cast<const ScriptClass*>(lua_touserdata(lua, -1));
        lua_pop(lua, 1);
        return {type, {}};
    }
    for (const ScriptClass& type : mClasses) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, type.membersRef);
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING && lua_rawequal(lua, -1, index)) {
                std::string name(ViewString(lua, -2));
                lua_pop(lua, 3);
                return {&type, std::move(name)};
            }
        }
        lua_pop(lua, 1);
    }
    return {nullptr, {}};
}

const ScriptClass* ClassTable::FindByTable(lua_State* lua, int index) const {
    if (!lua_istable(lua, index))
        return nullptr;
    index = lua_absindex(lua, index);
    const StackGuard stack(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, mClassesByTableRef);
    lua_pushvalue(lua, index);
    lua_rawget(lua, -2);
    const void* found = lua_touserdata(lua, -1);
    lua_pop(lua, 2);
    return static_cast<const ScriptClass*>(found);
}

} // namespace vantor::binding
