#pragma once

// The exported classes of one state. Its LuaState owns the ClassTable, and the table owns every ScriptClass and
// Accessors for the life of the state: metatables and members tables point at them, so they are never moved or freed
// before the state closes.

#include "binding/ListedMember.h"
#include "binding/MissedLookUp.h"
#include "binding/Stack.h"
#include "engine/world/Object.h"

#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantor::binding {

struct ScriptClass;

/// A field as scripts see it. The getter is called with the object, the setter with the object and the value;
/// those of a static field without the object. Either may be null. Neither is shielded (Shielded in Stack.h): the
/// class table turns what they throw into a script error that names the field.
struct Accessors {
    lua_CFunction get = nullptr;
    lua_CFunction set = nullptr;
    bool isStatic = false;
    /// The getter reads its object alone (none, if static), so that it may be called with more on the stack.
    bool getsFromObjectAlone = false;
    /// Filled when the field is added: where messages find its name.
    const ScriptClass* owner = nullptr;
    std::string name;
};

/// One exported class in one state.
struct ScriptClass {
    std::string name;
    const std::type_info* type = nullptr;
    /// Null unless its objects belong to the world.
    const engine::ClassInfo* engineClass = nullptr;
    const ScriptClass* base = nullptr;
    /// Turns a pointer to a plain object of this class into one to its base.
    void* (*toBase)(void*) = nullptr;
    lua_CFunction constructor = nullptr;

    // Registry references. The members table maps a name to a function, a constant or a pointer to Accessors.
    int membersRef = LUA_NOREF;
    int metatableRef = LUA_NOREF;

    /// The class's own members in the order they were exported, for a reference of them; inherited ones are its
    /// base's.
    std::vector<ListedMember> listed;
    /// What the class is for, when its export says so: a literal.
    std::string_view description;
};

/// The exported classes of one state: their tables, and how members are found on classes and on objects.
class ClassTable {
public:
    static ClassTable& Of(lua_State* lua);

    void Open(lua_State* lua);

    /// Publishes the class under its dotted name. Throws Error if the C++ type is exported already.
    ScriptClass& Add(lua_State* lua, ScriptClass description);

    /// Pops the value and makes it a member. Throws Error if the class itself has one of that name.
    static void AddMember(lua_State* lua, const ScriptClass& owner, std::string_view name);
    void AddField(lua_State* lua, const ScriptClass& owner, std::string_view name, Accessors accessors);

    ScriptClass* Find(const std::type_info& type) const;
    /// Throws Error if the type is not exported.
    ScriptClass& Require(const std::type_info& type) const;
    /// The most derived exported class that the object belongs to.
    const ScriptClass& FindFor(const engine::Object& object);
    /// The class whose table is at `index`, or null.
    const ScriptClass* FindByTable(lua_State* lua, int index) const;
    /// Pushes the table of an engine class; nil if it is not exported.
    void PushClass(lua_State* lua, const engine::ClassInfo& type) const;
    /// The dotted name of the member that the value at `index` is, such as "Engine.Transform.SetLayer", looked for
    /// first under the name the script used; empty if it is no member. For messages: it walks every class.
    std::string NameOfMember(lua_State* lua, int index, std::string_view calledAs) const;

    /// The class that exported the member that the value at `index` is, and the member's name, looked for as for
    /// NameOfMember; null if it is no member.
    std::pair<const ScriptClass*, std::string> MemberOf(lua_State* lua, int index, std::string_view calledAs) const;
    /// The listing of a member of the class itself (not an inherited one), or null.
    static const ListedMember* FindListed(const ScriptClass& owner, std::string_view name);

    /// The last name that a look-up did not find, for the messages of the errors that follow.
    MissedLookUp& GetMissed() { return mMissed; }

    /// Every class in the order it was exported, base classes before those that derive from them.
    const std::list<ScriptClass>& GetAll() const { return mClasses; }

    /// Pushes the weak table through which one object always becomes the same Lua value.
    void PushIdentities(lua_State* lua) const {
        const StackGuard stack(lua, 1);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, mIdentitiesRef);
    }

private:
    std::list<ScriptClass> mClasses;
    std::list<Accessors> mAccessors;
    std::unordered_map<const std::type_info*, ScriptClass*> mByType;
    /// By ClassInfo::index, filled on first use.
    std::vector<const ScriptClass*> mByEngineClass;
    int mIdentitiesRef = LUA_NOREF;
    int mClassesByTableRef = LUA_NOREF;
    MissedLookUp mMissed;
};

/// Pushes a new metatable that names its class in messages and that scripts can neither read nor replace.
void NewProtectedMetatable(lua_State* lua, std::string_view className);

} // namespace vantor::binding
