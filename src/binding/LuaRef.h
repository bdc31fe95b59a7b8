#pragma once

// Script values held from C++. Copies share one reference. Once their state is retired they read as empty and
// calls through them do nothing, so holders need not know about script reloads. Main thread only.
//
// A std::function parameter or field takes a script function too, or nil; calling it is a protected call whose
// failure goes to the state's error hook and yields a default result.

#include "binding/Forward.h"
#include "binding/LuaState.h"

#include <memory>

namespace vantor::binding {

/// Any script value. Nil is the empty one.
class LuaRef {
public:
    LuaRef() = default;
    LuaRef(lua_State* lua, int index);

    explicit operator bool() const { return LockState() != nullptr; }

    /// Whether they are the same value, as rawequal tells. All empty ones are.
    bool operator==(const LuaRef& other) const;

    /// Pushes nil if it is empty or belongs to another state.
    void Push(lua_State* lua) const;

    /// Null if it is empty.
    std::shared_ptr<LuaState> LockState() const;

private:
    struct Anchor;
    std::shared_ptr<const Anchor> mAnchor;
};

/// How a call with a result ended. `value` is the first result, or a default one after a failure.
template <class T>
struct Result : Outcome {
    T value{};
};

/// The templates below are defined in Calls.h.
class LuaFunction : public LuaRef {
public:
    using LuaRef::LuaRef;

    /// A protected call, safe even if the script replaces this very reference meanwhile.
    template <class... Args>
    Outcome Call(Args&&... args) const;

    /// The same, with the first result. One of the wrong kind is a script error; std::optional<T> admits nil.
    template <class T, class... Args>
    Result<T> CallFor(Args&&... args) const;
};

class LuaTable : public LuaRef {
public:
    using LuaRef::LuaRef;

    /// The member, looked up as a script would; a default T if it is of another kind.
    template <class T>
    T Get(std::string_view key) const;
};

} // namespace vantor::binding
