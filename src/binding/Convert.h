#pragma once

// How each C++ type crosses the script boundary.
//
//   bool, integers, enumerations, float, double   the same kind only; no fraction for an integer, no NaN for a float
//   std::string, std::string_view                 a string
//   Bytes, ByteView                               Engine.Bytes; a string is accepted
//   Vec2, Vec3, Vec4, Quat, Color, Color32, Rect  a table with named numbers
//   std::vector, std::array, std::span            a sequence
//   std::map or std::unordered_map                a table
//   std::optional, T*, Ref<T>, shared_ptr<T>      the value or nil
//   T& of an engine object                        the object, which must be alive
//   const engine::ClassInfo&                      an exported engine class, such as Engine.Camera
//   any other class                               an exported plain object. Handing one out by value or reference
//                                                 gives scripts a copy, unless it is Permanent; to share it, hand
//                                                 out a shared_ptr
//   std::function, LuaFunction, LuaTable, LuaRef  see LuaRef.h
//
// Reading never runs script code: tables are read raw.

#include "base/Bytes.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Permanent.h"
#include "binding/BytesClass.h"
#include "binding/Objects.h"

#include <limits>
#include <optional>

namespace vantor::binding {

/// Overloads are tried twice: as the arguments stand, then with a string standing in for bytes.
enum class Fit { Exact, Lenient };

/// Each conversion has Matches (for choosing among overloads), Read (throws ArgumentError) and Push. Stack
/// positions are absolute. The unspecialised one serves exported plain classes.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T>, "this type cannot cross the script boundary");
    static constexpr bool kIsObject = true;

    static bool Matches(lua_State* lua, int index, Fit) { return ToPlainObject(lua, index, typeid(T)) != nullptr; }
    static T& Read(lua_State* lua, int index) {
        void* object = ToPlainObject(lua, index, typeid(T));
        if (!object)
            FailPlainObject(lua, index, typeid(T));
        return *static_cast<T*>(object);
    }
    template <class Value>
    static void Push(lua_State* lua, Value&& value) {
        if constexpr (std::is_base_of_v<Permanent, T>)
            PushPlainObject(lua, {std::shared_ptr<void>(), const_cast<T*>(&value)}, typeid(T));
        else
            PushPlainObject(lua, std::make_shared<T>(std::forward<Value>(value)), typeid(T));
    }
};

/// The value at a stack position, for hand-written host functions. Throws ArgumentError.
template <class T>
decltype(auto) Read(lua_State* lua, int index) {
    const StackGuard stack(lua);
    return Convert<T>::Read(lua, lua_absindex(lua, index));
}

template <class T>
bool Holds(lua_State* lua, int index) {
    const StackGuard stack(lua);
    return Convert<T>::Matches(lua, lua_absindex(lua, index), Fit::Exact);
}

template <class T>
void Push(lua_State* lua, T&& value) {
    const StackGuard stack(lua, 1);
    Convert<std::decay_t<const std::remove_reference_t<T>>>::Push(lua, std::forward<T>(value));
}

namespace detail {

template <int LuaType>
struct OfKind {
    static bool Matches(lua_State* lua, int index, Fit) { return lua_type(lua, index) == LuaType; }
    static void Expect(lua_State* lua, int index) {
        if (lua_type(lua, index) != LuaType) [[unlikely]]
            FailKind(lua, index, lua_typename(lua, LuaType));
    }
};

/// Reading for a Holder that is empty for nil and otherwise holds a T.
template <class Holder, class T>
struct OrNil {
    static bool Matches(lua_State* lua, int index, Fit fit) {
        return lua_isnoneornil(lua, index) || Convert<T>::Matches(lua, index, fit);
    }
    static Holder Read(lua_State* lua, int index) {
        if (lua_isnoneornil(lua, index))
            return {};
        if constexpr (std::is_pointer_v<Holder>)
            return &Convert<T>::Read(lua, index);
        else
            return Holder(Convert<T>::Read(lua, index));
    }
};

bool IsInteger(lua_State* lua, int index);
lua_Integer ReadInteger(lua_State* lua, int index, lua_Integer lowest, lua_Integer highest);
float SaturateToFloat(int index, double number);

/// Tables of named numbers. A missing "a" keeps the value that `values` came with.
bool HasNumbers(lua_State* lua, int index, std::span<const char* const> names);
void ReadNumbers(lua_State* lua, int index, std::span<const char* const> names, float* values);
void PushNumbers(lua_State* lua, std::span<const char* const> names, const float* values);

inline constexpr const char* kAxes[] = {"x", "y", "z", "w"};
inline constexpr const char* kChannels[] = {"r", "g", "b", "a"};
inline constexpr const char* kRectParts[] = {"x", "y", "width", "height"};

template <class T, const auto& AllNames>
struct NamedNumbers {
    static constexpr std::span<const char* const> kNames{AllNames, sizeof(T) / sizeof(float)};

    static bool Matches(lua_State* lua, int index, Fit) { return HasNumbers(lua, index, kNames); }
    static T Read(lua_State* lua, int index) {
        T value{};
        ReadNumbers(lua, index, kNames, reinterpret_cast<float*>(&value));
        return value;
    }
    static void Push(lua_State* lua, const T& value) {
        PushNumbers(lua, kNames, reinterpret_cast<const float*>(&value));
    }
};

/// Reads an item of the table at `table` from the top of the stack, and blames the table for a bad one.
template <class T>
T ReadItem(lua_State* lua, int table, int item) {
    try {
        return binding::Read<T>(lua, item);
    } catch (const ArgumentError& failure) {
        throw ArgumentError(table, std::string("in the table, ") + failure.what());
    }
}

template <class List>
struct Sequence : OfKind<LUA_TTABLE> {
    static void Push(lua_State* lua, const List& list) {
        luaL_checkstack(lua, 4, nullptr);
        lua_createtable(lua, static_cast<int>(list.size()), 0);
        lua_Integer position = 0;
        for (const auto& item : list) {
            binding::Push(lua, item);
            lua_rawseti(lua, -2, ++position);
        }
    }
};

} // namespace detail

template <>
struct Convert<bool> : detail::OfKind<LUA_TBOOLEAN> {
    static bool Read(lua_State* lua, int index) {
        Expect(lua, index);
        return lua_toboolean(lua, index);
    }
    static void Push(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
};

/// An unsigned type of 32 or 64 bits also takes the negative number with the same bits.
template <std::integral T>
struct Convert<T> {
    static bool Matches(lua_State* lua, int index, Fit) { return detail::IsInteger(lua, index); }
    static T Read(lua_State* lua, int index) {
        using Lowest = std::conditional_t<sizeof(T) < 4, T, std::make_signed_t<T>>;
        using Highest = std::conditional_t<sizeof(T) < 8, T, std::make_signed_t<T>>;
        return static_cast<T>(
            detail::ReadInteger(lua, index, std::numeric_limits<Lowest>::min(), std::numeric_limits<Highest>::max()));
    }
    static void Push(lua_State* lua, T value) { lua_pushinteger(lua, static_cast<lua_Integer>(value)); }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Any number of the underlying type gets through, named or not.
template <Enumeration T>
struct Convert<T> {
    using Number = std::underlying_type_t<T>;

    static bool Matches(lua_State* lua, int index, Fit) { return detail::IsInteger(lua, index); }
    static T Read(lua_State* lua, int index) { return static_cast<T>(Convert<Number>::Read(lua, index)); }
    static void Push(lua_State* lua, T value) { Convert<Number>::Push(lua, static_cast<Number>(value)); }
};

template <>
struct Convert<double> : detail::OfKind<LUA_TNUMBER> {
    static double Read(lua_State* lua, int index) {
        Expect(lua, index);
        return lua_tonumber(lua, index);
    }
    static void Push(lua_State* lua, double value) { lua_pushnumber(lua, value); }
};

/// Always finite: what lies beyond the range of a float, math.huge included, becomes the largest one.
template <>
struct Convert<float> : Convert<double> {
    static float Read(lua_State* lua, int index) {
        const double number = Convert<double>::Read(lua, index);
        if (std::abs(number) <= std::numeric_limits<float>::max()) [[likely]]
            return static_cast<float>(number);
        return detail::SaturateToFloat(index, number);
    }
};

template <>
struct Convert<std::string_view> : detail::OfKind<LUA_TSTRING> {
    static std::string_view Read(lua_State* lua, int index) {
        Expect(lua, index);
        return ViewString(lua, index);
    }
    static void Push(lua_State* lua, std::string_view text) { PushString(lua, text); }
};

template <>
struct Convert<std::string> : Convert<std::string_view> {
    static std::string Read(lua_State* lua, int index) {
        return std::string(Convert<std::string_view>::Read(lua, index));
    }
};

template <>
struct Convert<const char*> {
    static void Push(lua_State* lua, const char* text) { lua_pushstring(lua, text); }
};

template <>
struct Convert<std::nullptr_t> {
    static void Push(lua_State* lua, std::nullptr_t) { lua_pushnil(lua); }
};

template <>
struct Convert<ByteView> {
    static bool Matches(lua_State* lua, int index, Fit fit);
    static ByteView Read(lua_State* lua, int index);
    static void Push(lua_State* lua, ByteView bytes) { PushBytes(lua, bytes); }
};

template <>
struct Convert<Bytes> : Convert<ByteView> {
    static Bytes Read(lua_State* lua, int index);
};

template <>
struct Convert<Vec2> : detail::NamedNumbers<Vec2, detail::kAxes> {};
template <>
struct Convert<Vec3> : detail::NamedNumbers<Vec3, detail::kAxes> {};
template <>
struct Convert<Vec4> : detail::NamedNumbers<Vec4, detail::kAxes> {};
template <>
struct Convert<Quat> : detail::NamedNumbers<Quat, detail::kAxes> {};
template <>
struct Convert<Color> : detail::NamedNumbers<Color, detail::kChannels> {};
template <>
struct Convert<Rect> : detail::NamedNumbers<Rect, detail::kRectParts> {};

/// Channels from 0 to 255.
template <>
struct Convert<Color32> : Convert<Color> {
    static Color32 Read(lua_State* lua, int index);
    static void Push(lua_State* lua, Color32 color);
};

template <class T>
struct Convert<std::optional<T>> : detail::OrNil<std::optional<T>, T> {
    template <class Optional>
    static void Push(lua_State* lua, Optional&& value) {
        value ? binding::Push(lua, *std::forward<Optional>(value)) : lua_pushnil(lua);
    }
};

/// A script's list ends at its first nil.
template <class T>
struct Convert<std::vector<T>> : detail::Sequence<std::vector<T>> {
    static std::vector<T> Read(lua_State* lua, int index) {
        Convert::Expect(lua, index);
        luaL_checkstack(lua, 4, nullptr);
        std::vector<T> list;
        for (lua_Integer position = 1; lua_rawgeti(lua, index, position) != LUA_TNIL; ++position, lua_pop(lua, 1))
            list.push_back(detail::ReadItem<T>(lua, index, -1));
        lua_pop(lua, 1);
        return list;
    }
};

template <class T, std::size_t N>
struct Convert<std::array<T, N>> : detail::Sequence<std::array<T, N>> {
    static std::array<T, N> Read(lua_State* lua, int index) {
        std::vector<T> items = Convert<std::vector<T>>::Read(lua, index);
        if (items.size() != N)
            throw ArgumentError(index, fmt::format("a list of {} expected", N));
        std::array<T, N> list;
        std::move(items.begin(), items.end(), list.begin());
        return list;
    }
};

template <class T>
struct Convert<std::span<const T>> : detail::Sequence<std::span<const T>> {
    static std::vector<T> Read(lua_State* lua, int index) { return Convert<std::vector<T>>::Read(lua, index); }
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <Map T>
struct Convert<T> : detail::OfKind<LUA_TTABLE> {
    static T Read(lua_State* lua, int index) {
        Expect(lua, index);
        luaL_checkstack(lua, 5, nullptr);
        T map;
        for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1))
            map.emplace(detail::ReadItem<typename T::key_type>(lua, index, -2),
                        detail::ReadItem<typename T::mapped_type>(lua, index, -1));
        return map;
    }
    static void Push(lua_State* lua, const T& map) {
        luaL_checkstack(lua, 5, nullptr);
        lua_createtable(lua, 0, static_cast<int>(map.size()));
        for (const auto& entry : map) {
            binding::Push(lua, entry.first);
            binding::Push(lua, entry.second);
            lua_rawset(lua, -3);
        }
    }
};

template <std::derived_from<engine::Object> T>
struct Convert<T> {
    static constexpr bool kIsObject = true;

    static bool Matches(lua_State* lua, int index, Fit) { return MatchesEngineClass(lua, index, engine::ClassOf<T>()); }
    static T& Read(lua_State* lua, int index) {
        const EngineBox* box = ToBox<EngineBox>(lua, index);
        T* object = box ? engine::ResolveAs<T>(box->handle) : nullptr;
        if (!object) [[unlikely]]
            FailEngineObject(lua, index, engine::ClassOf<T>());
        return *object;
    }
    static void Push(lua_State* lua, const T& object) { PushEngineObject(lua, &object); }
};

template <class T>
struct Convert<engine::Ref<T>> : detail::OrNil<engine::Ref<T>, T> {
    static void Push(lua_State* lua, engine::Ref<T> object) { PushEngineObject(lua, object.Get()); }
};

template <class T>
struct Convert<T*> : detail::OrNil<T*, std::remove_const_t<T>> {
    static void Push(lua_State* lua, T* object) { object ? binding::Push(lua, *object) : lua_pushnil(lua); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static bool Matches(lua_State* lua, int index, Fit fit) { return Convert<Plain*>::Matches(lua, index, fit); }
    static std::shared_ptr<T> Read(lua_State* lua, int index) {
        const bool isGiven = Convert<Plain*>::Read(lua, index) != nullptr;
        return isGiven ? std::static_pointer_cast<T>(SharePlainObject(lua, index, typeid(T))) : nullptr;
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& shared) {
        auto* object = const_cast<Plain*>(shared.get());
        if (!object)
            return lua_pushnil(lua);
        if constexpr (std::is_polymorphic_v<T>)
            if (IsExported(lua, typeid(*object)))
                return PushPlainObject(lua, {shared, dynamic_cast<void*>(object)}, typeid(*object));
        PushPlainObject(lua, {shared, object}, typeid(T));
    }
};

template <>
struct Convert<engine::ClassInfo> {
    static bool Matches(lua_State* lua, int index, Fit);
    static const engine::ClassInfo& Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const engine::ClassInfo& type);
};

} // namespace vantor::binding
