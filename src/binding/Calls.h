#pragma once

// Calling scripts from C++. Include this where a LuaFunction is called or a LuaTable is read.

#include "binding/Convert.h"
#include "binding/LuaRef.h"

namespace vantor::binding {
namespace detail {

template <class Reference, int LuaType>
struct ReferenceOfKind {
    static bool Matches(lua_State* lua, int index, Fit) {
        return lua_isnoneornil(lua, index) || lua_type(lua, index) == LuaType;
    }
    static Reference Read(lua_State* lua, int index) {
        if (!lua_isnoneornil(lua, index))
            OfKind<LuaType>::Expect(lua, index);
        return Reference(lua, index);
    }
    static void Push(lua_State* lua, const Reference& value) { value.Push(lua); }
};

/// Leaves the function's first `Results` results.
template <int Results, class... Args>
void PushAndCall(lua_State* lua, const LuaFunction& function, Args&&... args) {
    static_assert(sizeof...(Args) < LUA_MINSTACK - 4);
    static_assert(Results >= 0, "a call states how many results it leaves; LUA_MULTRET leaves a number unknown here");
    const StackGuard stack(lua, Results);
    function.Push(lua);
    (binding::Push(lua, std::forward<Args>(args)), ...);
    lua_call(lua, sizeof...(Args), Results);
}

} // namespace detail

template <>
struct Convert<LuaRef> {
    static bool Matches(lua_State*, int, Fit) { return true; }
    static LuaRef Read(lua_State* lua, int index) { return {lua, index}; }
    static void Push(lua_State* lua, const LuaRef& value) { value.Push(lua); }
};

template <>
struct Convert<LuaFunction> : detail::ReferenceOfKind<LuaFunction, LUA_TFUNCTION> {};
template <>
struct Convert<LuaTable> : detail::ReferenceOfKind<LuaTable, LUA_TTABLE> {};

/// As an argument of a call: runs `push(lua_State*)`, which leaves one value. For tables built in place.
template <class Function>
struct Pushed {
    Function push;
};
template <class Function>
Pushed(Function) -> Pushed<Function>;

template <class Function>
struct Convert<Pushed<Function>> {
    static void Push(lua_State* lua, const Pushed<Function>& value) { value.push(lua); }
};

template <class... Args>
Outcome LuaFunction::Call(Args&&... args) const {
    const std::shared_ptr<LuaState> state = LockState();
    if (!state)
        return {};
    return state->Protected([&](lua_State* lua) { detail::PushAndCall<0>(lua, *this, std::forward<Args>(args)...); });
}

template <class T, class... Args>
Result<T> LuaFunction::CallFor(Args&&... args) const {
    Result<T> result;
    if (const std::shared_ptr<LuaState> state = LockState())
        static_cast<Outcome&>(result) = state->Protected([&](lua_State* lua) {
            detail::PushAndCall<1>(lua, *this, std::forward<Args>(args)...);
            try {
                result.value = Read<T>(lua, 1);
            } catch (const ArgumentError& failure) {
                throw Error("bad result of a script function ({})", failure.what());
            }
        });
    return result;
}

template <class T>
T LuaTable::Get(std::string_view key) const {
    T value{};
    if (const std::shared_ptr<LuaState> state = LockState())
        state->Protected([&](lua_State* lua) {
            Push(lua);
            PushString(lua, key);
            lua_gettable(lua, 1);
            if (Holds<T>(lua, 2))
                value = Read<T>(lua, 2);
        });
    return value;
}

template <class R, class... Args>
struct Convert<std::function<R(Args...)>> : Convert<LuaFunction> {
    struct Callback {
        LuaFunction function;

        R operator()(Args... args) const {
            if constexpr (std::is_void_v<R>)
                function.Call(std::forward<Args>(args)...);
            else
                return function.CallFor<std::optional<R>>(std::forward<Args>(args)...).value.value_or(R{});
        }
    };

    static std::function<R(Args...)> Read(lua_State* lua, int index) {
        if (LuaFunction function = Convert<LuaFunction>::Read(lua, index))
            return Callback{std::move(function)};
        return nullptr;
    }

    /// Scripts get back a function of their own, and nil for one that C++ set.
    static void Push(lua_State* lua, const std::function<R(Args...)>& value) {
        const Callback* callback = value.template target<Callback>();
        callback ? callback->function.Push(lua) : lua_pushnil(lua);
    }
};

} // namespace vantor::binding
