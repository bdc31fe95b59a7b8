#pragma once

// Makes C++ classes available to scripts, one line per member:
//
//     lua.Class<RotationCtrl, engine::Component>("VantorClient.RotationCtrl")
//         .Field<&RotationCtrl::mRevolution>("_Revolution")
//         .Method<&RotationCtrl::SetRotationAxis>("SetRotationAxis");
//
// The rest follows from each signature; Convert.h lists the types.
// - A non-const reference to anything but an object is an output. Scripts get outputs after the return value.
// - A function takes the arguments it needs and ignores further ones. Missing ones are nil.
// - Several functions under one name are overloads: the first whose count and kinds fit is called, and each
//   output counts as one placeholder argument. Overload<Signature>(&f) picks among C++ overloads.
// - A function `int(lua_State*)` is hand-written: it uses Read and Push, and returns its count of results through
//   a StackGuard (Stack.h), which checks in the debug and sanitizer builds that those are all it left.
// - A std::exception becomes a script error.
// - Describe("...") after a member says what it does, for the reference of all members, and may name its arguments
//   where their types do not say what they are: Describe("the nearest point", "x, z, radius, mask"). Each form of an
//   overloaded member takes its own list, and " | " parts them: "path | path, mode". DescribeClass("...") says what
//   the class is for.

#include "binding/ClassTable.h"
#include "binding/HostFunction.h"
#include "binding/TypeNames.h"

namespace vantor::binding {

template <class Signature>
constexpr auto Overload(Signature* function) {
    return function;
}

template <class Signature, class Class>
constexpr auto Overload(Signature Class::*function) {
    return function;
}

/// A constructor of a plain class: Constructor<&New<ByteArray>, &New<ByteArray, int>>().
template <class T, class... Args>
std::shared_ptr<T> New(Args... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The host function that Static would make, for a hand-written one to fall back on.
template <auto... Functions>
inline constexpr lua_CFunction kHostFunction = detail::MakeHostFunction<void, Functions...>();

/// Adds members to the script class of T. Derived classes inherit them, also those added later.
template <class T>
class ClassBuilder {
public:
    ClassBuilder(lua_State* lua, ScriptClass& target) : mLua(lua), mClass(target) {}

    /// Member functions, or free functions whose first parameter is the object.
    template <auto... Functions>
    ClassBuilder& Method(std::string_view name) {
        return AddFunction(name, detail::MakeHostFunction<T, Functions...>(),
                           detail::kListing<MemberKind::Method, detail::kFunctionForms<T, Functions...>>);
    }

    template <auto... Functions>
    ClassBuilder& Static(std::string_view name) {
        return AddFunction(name, detail::MakeHostFunction<void, Functions...>(),
                           detail::kListing<MemberKind::Static, detail::kFunctionForms<void, Functions...>>);
    }

    /// Functions that return the new object; scripts call the class.
    template <auto... Functions>
    ClassBuilder& Constructor() {
        mClass.constructor = detail::MakeHostFunction<void, Functions...>();
        ListMember(mClass, {}, detail::kListing<MemberKind::Constructor, detail::kFunctionForms<void, Functions...>>);
        return *this;
    }

    /// A data member, static or not.
    template <auto Member>
    ClassBuilder& Field(std::string_view name) {
        return AddField(
            name, {detail::GetField<T, Member>, detail::SetField<T, Member>, std::is_pointer_v<decltype(Member)>, true},
            kFieldListing<Member>);
    }

    template <auto Member>
    ClassBuilder& ReadOnlyField(std::string_view name) {
        return AddField(name, {detail::GetField<T, Member>, nullptr, std::is_pointer_v<decltype(Member)>, true},
                        kFieldListing<Member>);
    }

    template <auto Member>
    ClassBuilder& WriteOnlyField(std::string_view name) {
        return AddField(name, {nullptr, detail::SetField<T, Member>, std::is_pointer_v<decltype(Member)>},
                        kFieldListing<Member>);
    }

    /// A field behind a getter and a setter, as for Method. Either may be nullptr.
    template <auto Getter, auto Setter = nullptr>
    ClassBuilder& Property(std::string_view name) {
        return AddField(
            name,
            {MakeAccessor<Getter>(), MakeAccessor<Setter>(), false, detail::ReadsOnlyItsObject<T, Getter, false>()},
            detail::kListing<MemberKind::Property, detail::kPropertyForms<T, Getter, Setter>>);
    }

    template <auto Getter, auto Setter = nullptr>
    ClassBuilder& StaticProperty(std::string_view name) {
        return AddField(
            name, {MakeAccessor<Getter>(), MakeAccessor<Setter>(), true, detail::ReadsOnlyItsObject<T, Getter, true>()},
            detail::kListing<MemberKind::StaticProperty, detail::kPropertyForms<T, Getter, Setter>>);
    }

    /// Says what the member exported last does, in a line that a reference of the members shows, and optionally the
    /// names of its arguments, one list a form. Literals: the class keeps them as they are.
    ClassBuilder& Describe(std::string_view description, std::string_view argumentNames = {}) {
        if (mClass.listed.empty())
            throw Error("{}: Describe follows the member that it describes", mClass.name);
        mClass.listed.back().description = description;
        mClass.listed.back().argumentNames = argumentNames;
        return *this;
    }

    /// Says what the class is for, in the reference. A literal.
    ClassBuilder& DescribeClass(std::string_view description) {
        mClass.description = description;
        return *this;
    }

    /// A fixed value, such as a member of an enumeration.
    template <class Value>
    ClassBuilder& Constant(std::string_view name, const Value& value) {
        const StackGuard stack(mLua);
        Push(mLua, value);
        ClassTable::AddMember(mLua, mClass, name);
        ListMember(mClass, name, detail::kListing<MemberKind::Constant, detail::kValueForms<std::decay_t<Value>>>);
        return *this;
    }

private:
    template <auto Function>
    static constexpr lua_CFunction MakeAccessor() {
        if constexpr (std::is_null_pointer_v<decltype(Function)>)
            return nullptr;
        else
            return detail::MakeBareFunction<T, Function>();
    }

    template <auto Member>
    static constexpr const MemberListing& kFieldListing =
        detail::kListing<std::is_pointer_v<decltype(Member)> ? MemberKind::StaticField : MemberKind::Field,
                         detail::kFieldForms<T, Member>>;

    [[gnu::noinline]] ClassBuilder& AddFunction(std::string_view name, lua_CFunction function,
                                                const MemberListing& listing) {
        const StackGuard stack(mLua);
        lua_pushcfunction(mLua, function);
        ClassTable::AddMember(mLua, mClass, name);
        ListMember(mClass, name, listing);
        return *this;
    }

    [[gnu::noinline]] ClassBuilder& AddField(std::string_view name, Accessors accessors, const MemberListing& listing) {
        ClassTable::Of(mLua).AddField(mLua, mClass, name, accessors);
        ListMember(mClass, name, listing, accessors.get != nullptr, accessors.set != nullptr);
        return *this;
    }

    lua_State* mLua;
    ScriptClass& mClass;
};

/// The exports of one state, for the length of one protected call.
class Exports {
public:
    explicit Exports(lua_State* lua) : mLua(lua) {}

    /// T is a class of engine objects, a plain class, a class of statics or an enumeration. Base is its nearest
    /// exported base class, and must be exported first.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string name) {
        ScriptClass description{std::move(name), &typeid(T)};
        constexpr bool kIsEngineClass = std::is_base_of_v<engine::Object, T>;
        static_assert(!kIsEngineClass || !std::is_void_v<Base> || std::is_same_v<T, engine::Object>,
                      "name the exported base class");
        if constexpr (kIsEngineClass)
            description.engineClass = &engine::ClassOf<T>();
        if constexpr (!std::is_void_v<Base>) {
            description.base = &ClassTable::Of(mLua).Require(typeid(Base));
            description.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        return {mLua, ClassTable::Of(mLua).Add(mLua, std::move(description))};
    }

    /// Reopens a class that is exported already.
    template <class T>
    ClassBuilder<T> Extend() {
        return {mLua, ClassTable::Of(mLua).Require(typeid(T))};
    }

private:
    lua_State* mLua;
};

} // namespace vantor::binding
