#pragma once

// The facade's one way to reach a component of the receiver. Without the component an operation does nothing and
// gives the neutral result: zero, false, empty or null.
//
//     inline constexpr auto SetSpeed = Forward<engine::Transform, &Mover::SetSpeed>;
//     inline constexpr auto SetTarget = Assign<engine::Transform, &Mover::mTarget, Lookup::GetOrAdd>;
//     float GetPace(engine::Transform& self) { return With<Mover>(self, [](Mover& m) { return m.mSpeed * 2; }); }

#include "engine/world/SceneObject.h"

namespace vantor {

enum class Lookup {
    /// On the receiver's own object.
    Own,
    /// The same, and added if it is missing.
    GetOrAdd,
    /// The first on the receiver's object or below it, among active objects.
    ActiveSubtree,
    /// The same, inactive objects included.
    WholeSubtree,
};

template <class T, Lookup Where = Lookup::Own>
T* LookUp(engine::SceneObject& receiver) {
    if constexpr (Where == Lookup::Own)
        return receiver.GetComponent<T>();
    else if constexpr (Where == Lookup::GetOrAdd)
        return &receiver.GetOrAddComponent<T>();
    else
        return receiver.GetComponentInChildren<T>(Where == Lookup::WholeSubtree ? engine::Search::All
                                                                                : engine::Search::Active);
}

template <class T, Lookup Where = Lookup::Own>
T* LookUp(const engine::Component& receiver) {
    return LookUp<T, Where>(receiver.GetSceneObject());
}

/// Runs `action` on the receiver's T and returns its result by value.
template <class T, Lookup Where = Lookup::Own, class Receiver, class Action>
auto With(Receiver& receiver, Action&& action) {
    using Result = std::remove_cvref_t<decltype(action(std::declval<T&>()))>;
    T* component = LookUp<T, Where>(receiver);
    return component ? static_cast<Result>(action(*component)) : Result();
}

/// Runs `action` on every T of the receiver's object and below it.
template <class T, class Action>
void WithEach(const engine::Component& receiver, engine::Search search, Action&& action) {
    receiver.GetSceneObject().ForEachComponent<T>(action, search);
}

namespace detail {

template <class Receiver, auto Member, Lookup Where, class Component, class = decltype(Member)>
struct Forwarder;

template <class Receiver, auto Member, Lookup Where, class Component, class... Args>
struct MethodForwarder {
    static auto Call(Receiver& receiver, Args... args) {
        return With<Component, Where>(receiver, [&](Component& c) { return (c.*Member)(std::forward<Args>(args)...); });
    }
};

template <class Receiver, auto Member, Lookup Where, class Component, class R, class Class, class... Args>
struct Forwarder<Receiver, Member, Where, Component, R (Class::*)(Args...)>
    : MethodForwarder<Receiver, Member, Where, Component, Args...> {};

template <class Receiver, auto Member, Lookup Where, class Component, class R, class Class, class... Args>
struct Forwarder<Receiver, Member, Where, Component, R (Class::*)(Args...) const>
    : MethodForwarder<Receiver, Member, Where, Component, Args...> {};

template <class Receiver, auto Member, Lookup Where, class Component, class Value, class Class>
struct Forwarder<Receiver, Member, Where, Component, Value Class::*> {
    static Value Call(Receiver& receiver) {
        return With<Component, Where>(receiver, [](Component& c) { return c.*Member; });
    }
    static void Assign(Receiver& receiver, Value value) {
        With<Component, Where>(receiver, [&](Component& c) { c.*Member = std::move(value); });
    }
};

template <class Value, class Class>
Class* ClassOfMember(Value Class::*);

template <auto Member>
using OwnerOf = std::remove_pointer_t<decltype(ClassOfMember(Member))>;

} // namespace detail

/// A function that calls a method of the receiver's component with its own arguments, or reads a field of it.
/// Name the Component where it inherits the member from a base class.
template <class Receiver, auto Member, Lookup Where = Lookup::Own, class Component = detail::OwnerOf<Member>>
inline constexpr auto Forward = &detail::Forwarder<Receiver, Member, Where, Component>::Call;

/// A function that sets a field of the receiver's component.
template <class Receiver, auto Member, Lookup Where = Lookup::Own, class Component = detail::OwnerOf<Member>>
inline constexpr auto Assign = &detail::Forwarder<Receiver, Member, Where, Component>::Assign;

} // namespace vantor
