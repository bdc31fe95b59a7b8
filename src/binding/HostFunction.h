#pragma once

// Derives a Lua C function from a C++ signature. Exports.h is the way to use it.

#include "binding/Calls.h"

#include <utility>

namespace vantor::binding::detail {

template <class... Types>
struct TypeList {};

/// A function's result and parameters. Those of a member function start with its object, as a Self.
template <class Function, class Self>
struct Signature;

template <class Self, class R, bool NoThrow, class... Args>
struct Signature<R (*)(Args...) noexcept(NoThrow), Self> {
    using Result = R;
    using Parameters = TypeList<Args...>;
};

template <class Self, class R, class Class, bool NoThrow, class... Args>
struct Signature<R (Class::*)(Args...) noexcept(NoThrow), Self> : Signature<R (*)(Self&, Args...), Self> {};

template <class Self, class R, class Class, bool NoThrow, class... Args>
struct Signature<R (Class::*)(Args...) const noexcept(NoThrow), Self> : Signature<R (*)(Self&, Args...), Self> {};

template <class T>
concept ObjectType = Convert<T>::kIsObject;

/// A parameter through which the function hands back a value.
template <class Parameter>
concept Output = std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>> &&
                 !ObjectType<std::remove_cvref_t<Parameter>>;

/// Holds one argument for the length of a call.
template <class Parameter>
struct Argument {
    using Conversion = Convert<std::remove_cvref_t<Parameter>>;
    using Stored = decltype(Conversion::Read(nullptr, 0));

    Argument(lua_State* lua, int index) : value(Conversion::Read(lua, index)) {}
    static bool Matches(lua_State* lua, int index, Fit fit) { return Conversion::Matches(lua, index, fit); }
    Stored&& Get() { return static_cast<Stored&&>(value); }
    int PushOutput(lua_State*) const { return 0; }

    Stored value;
};

template <Output Parameter>
struct Argument<Parameter> {
    Argument(lua_State*, int) {}
    static bool Matches(lua_State*, int, Fit) { return true; }
    Parameter Get() { return value; }
    int PushOutput(lua_State* lua) const {
        binding::Push(lua, value);
        return 1;
    }

    std::remove_reference_t<Parameter> value{};
};

template <auto Function, class Self, class... Args>
decltype(auto) CallMember(Self& self, Args&&... args) {
    return (self.*Function)(std::forward<Args>(args)...);
}

template <auto Function, class Self, class = typename Signature<decltype(Function), Self>::Parameters>
struct Form;

/// One C++ function as scripts call it.
template <auto Function, class Self, class... Parameters>
struct Form<Function, Self, TypeList<Parameters...>> {
    using Indices = std::index_sequence_for<Parameters...>;

    // The result and the outputs, and the few slots that building the last one takes, must fit in the room that Lua
    // gives every C function; the binding checks nothing for them at run time.
    static_assert(1 + (0 + ... + int{Output<Parameters>}) + 4 <= LUA_MINSTACK, "too many outputs for a host function");

    /// The stack position of a parameter. Outputs have a placeholder there only if the name is overloaded.
    static constexpr int PositionOf(std::size_t parameter, bool placeholders) {
        constexpr bool kIsOutput[] = {Output<Parameters>..., false};
        int position = 1;
        for (std::size_t i = 0; i < parameter; ++i)
            position += placeholders || !kIsOutput[i];
        return position;
    }

    /// A class, because the arguments of a braced constructor call are read in order.
    struct Invocation {
        Invocation(lua_State* lua, Argument<Parameters>&&... arguments) {
            const auto call = [&]() -> decltype(auto) {
                if constexpr (std::is_member_function_pointer_v<decltype(Function)>)
                    return CallMember<Function>(arguments.Get()...);
                else
                    return Function(arguments.Get()...);
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
            } else {
                binding::Push(lua, call());
                results = 1;
            }
            ((results += arguments.PushOutput(lua)), ...);
        }

        int results = 0;
    };

    template <bool Placeholders, std::size_t... I>
    static int Call(lua_State* lua, std::index_sequence<I...>) {
        StackGuard stack(lua);
        return stack.Returns(
            Invocation{lua, Argument<Parameters>(lua, std::integral_constant<int, PositionOf(I, Placeholders)>())...}
                .results);
    }

    static int CallAlone(lua_State* lua) { return Call<false>(lua, Indices()); }

    /// Calls the function if the arguments fit it; -1 if they do not.
    template <std::size_t... I>
    static int TryCall(lua_State* lua, [[maybe_unused]] Fit fit, std::index_sequence<I...> indices) {
        const bool fits = lua_gettop(lua) == sizeof...(I) && (Argument<Parameters>::Matches(lua, I + 1, fit) && ...);
        return fits ? Call<true>(lua, indices) : -1;
    }
};

template <class... Forms>
int CallOverloaded(lua_State* lua) {
    for (const Fit fit : {Fit::Exact, Fit::Lenient})
        if (int results = 0; (((results = Forms::TryCall(lua, fit, typename Forms::Indices())) >= 0) || ...))
            return results;
    FailOverload(lua);
}

/// The host function without its shield: what it throws, its caller must catch.
template <class Self, auto First, auto... Rest>
constexpr lua_CFunction MakeBareFunction() {
    if constexpr (std::is_convertible_v<decltype(First), lua_CFunction>)
        return First;
    else if constexpr (sizeof...(Rest) == 0)
        return Form<First, Self>::CallAlone;
    else
        return CallOverloaded<Form<First, Self>, Form<Rest, Self>...>;
}

template <class List>
struct CountOf;

template <class... Types>
struct CountOf<TypeList<Types...>> : std::integral_constant<int, sizeof...(Types)> {};

/// Whether a getter reads no argument but its object, if it has one: then what lies above that may stay on the stack.
template <class Self, auto Getter, bool IsStatic>
constexpr bool ReadsOnlyItsObject() {
    if constexpr (std::is_null_pointer_v<decltype(Getter)> || std::is_convertible_v<decltype(Getter), lua_CFunction>)
        return false;
    else
        return CountOf<typename Signature<decltype(Getter), Self>::Parameters>::value == (IsStatic ? 0 : 1);
}

template <class Self, auto... Functions>
constexpr lua_CFunction MakeHostFunction() {
    return Shielded<MakeBareFunction<Self, Functions...>()>;
}

template <class Self, auto Member>
int GetField(lua_State* lua) {
    StackGuard stack(lua);
    if constexpr (std::is_member_object_pointer_v<decltype(Member)>)
        binding::Push(lua, Convert<Self>::Read(lua, 1).*Member);
    else
        binding::Push(lua, *Member);
    return stack.Returns(1);
}

template <class Self, auto Member>
int SetField(lua_State* lua) {
    StackGuard stack(lua);
    if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
        auto& field = Convert<Self>::Read(lua, 1).*Member;
        field = Convert<std::remove_reference_t<decltype(field)>>::Read(lua, 2);
    } else {
        *Member = Convert<std::remove_pointer_t<decltype(Member)>>::Read(lua, 1);
    }
    return stack.Returns(0);
}

} // namespace vantor::binding::detail
