#pragma once

// The names that scripts know the C++ types of Convert.h by, and constant tables of the forms of exported members in
// those names. Only writing a reference of the members runs the naming functions.
// A Convert specialised elsewhere gives its TypeName beside it; without one, a type is named as a class.

#include "binding/HostFunction.h"
#include "binding/ListedMember.h"

namespace vantor::binding::detail {

/// The name of an exported class, or the C++ name of one that is not exported.
std::string ExportedName(const ClassTable& classes, const std::type_info& type);

/// Lists the names of several types, separated by commas.
std::string JoinNames(const std::vector<std::string>& names);

template <class T>
struct TypeName {
    static std::string Of(const ClassTable& classes) { return ExportedName(classes, typeid(T)); }
};

template <class T>
std::string NameOf(const ClassTable& classes) {
    return TypeName<std::remove_cvref_t<T>>::Of(classes);
}

template <const char* Name>
struct FixedName {
    static std::string Of(const ClassTable&) { return Name; }
};

inline constexpr char kBoolean[] = "boolean";
inline constexpr char kInteger[] = "integer";
inline constexpr char kNumber[] = "number";
inline constexpr char kString[] = "string";
inline constexpr char kBytes[] = "Engine.Bytes";
inline constexpr char kVec2[] = "{x, y}";
inline constexpr char kVec3[] = "{x, y, z}";
inline constexpr char kVec4[] = "{x, y, z, w}";
inline constexpr char kColor[] = "{r, g, b, a}";
inline constexpr char kColor32[] = "{r, g, b, a} of 0 to 255";
inline constexpr char kRect[] = "{x, y, width, height}";
inline constexpr char kClass[] = "class";
inline constexpr char kFunction[] = "function";
inline constexpr char kTable[] = "table";
inline constexpr char kAny[] = "any";
inline constexpr char kNil[] = "nil";

template <>
struct TypeName<bool> : FixedName<kBoolean> {};
template <std::integral T>
struct TypeName<T> : FixedName<kInteger> {};
template <Enumeration T>
struct TypeName<T> : FixedName<kInteger> {};
template <>
struct TypeName<float> : FixedName<kNumber> {};
template <>
struct TypeName<double> : FixedName<kNumber> {};
template <>
struct TypeName<std::string> : FixedName<kString> {};
template <>
struct TypeName<std::string_view> : FixedName<kString> {};
template <>
struct TypeName<const char*> : FixedName<kString> {};
template <>
struct TypeName<Bytes> : FixedName<kBytes> {};
template <>
struct TypeName<ByteView> : FixedName<kBytes> {};
template <>
struct TypeName<Vec2> : FixedName<kVec2> {};
template <>
struct TypeName<Vec3> : FixedName<kVec3> {};
template <>
struct TypeName<Vec4> : FixedName<kVec4> {};
template <>
struct TypeName<Quat> : FixedName<kVec4> {};
template <>
struct TypeName<Color> : FixedName<kColor> {};
template <>
struct TypeName<Color32> : FixedName<kColor32> {};
template <>
struct TypeName<Rect> : FixedName<kRect> {};
template <>
struct TypeName<engine::ClassInfo> : FixedName<kClass> {};
template <>
struct TypeName<LuaFunction> : FixedName<kFunction> {};
template <>
struct TypeName<LuaTable> : FixedName<kTable> {};
template <>
struct TypeName<LuaRef> : FixedName<kAny> {};
template <>
struct TypeName<std::nullptr_t> : FixedName<kNil> {};
template <class Function>
struct TypeName<Pushed<Function>> : FixedName<kTable> {};

template <class T>
struct ListName {
    static std::string Of(const ClassTable& classes) { return "list of " + NameOf<T>(classes); }
};
template <class T>
struct TypeName<std::vector<T>> : ListName<T> {};
template <class T>
struct TypeName<std::span<const T>> : ListName<T> {};
template <class T, std::size_t N>
struct TypeName<std::array<T, N>> {
    static std::string Of(const ClassTable& classes) { return fmt::format("list of {} {}", N, NameOf<T>(classes)); }
};

template <Map T>
struct TypeName<T> {
    static std::string Of(const ClassTable& classes) {
        return fmt::format("map of {} to {}", NameOf<typename T::key_type>(classes),
                           NameOf<typename T::mapped_type>(classes));
    }
};

template <class T>
struct OrNilName {
    static std::string Of(const ClassTable& classes) { return NameOf<T>(classes) + " or nil"; }
};
template <class T>
struct TypeName<std::optional<T>> : OrNilName<T> {};
template <class T>
struct TypeName<T*> : OrNilName<T> {};
template <class T>
struct TypeName<engine::Ref<T>> : OrNilName<T> {};
template <class T>
struct TypeName<std::shared_ptr<T>> : OrNilName<T> {};

template <class R, class... Args>
struct TypeName<std::function<R(Args...)>> {
    static std::string Of(const ClassTable& classes) {
        std::string name = fmt::format("function({})", JoinNames({NameOf<Args>(classes)...}));
        if constexpr (!std::is_void_v<R>)
            name += " -> " + NameOf<R>(classes);
        return name;
    }
};

inline constexpr char kPlaceholder[] = "_";

/// The names of several types, in a table that lasts, for a span to point at.
template <class... Types>
struct NameTable {
    static constexpr NameType kNames[] = {&TypeName<std::remove_cvref_t<Types>>::Of..., nullptr};
    static constexpr std::span<const NameType> kSpan{kNames, sizeof...(Types)};
};

template <auto Function, class Self, bool Placeholders,
          class = typename Signature<decltype(Function), Self>::Parameters>
struct FormTable;

template <auto Function, class Self, bool Placeholders, class... Parameters>
struct FormTable<Function, Self, Placeholders, TypeList<Parameters...>> {
    using Result = typename Signature<decltype(Function), Self>::Result;
    static constexpr std::size_t kRoom = 2 + sizeof...(Parameters);

    /// What scripts pass, or (for `results`) what they get: the result, then the outputs.
    static constexpr auto Collect(bool results) {
        constexpr bool kIsOutput[] = {Output<Parameters>..., false};
        constexpr NameType kNames[] = {&TypeName<std::remove_cvref_t<Parameters>>::Of..., nullptr};
        std::array<NameType, kRoom> names{};
        std::size_t count = 0;
        if constexpr (!std::is_void_v<Result>)
            if (results)
                names[count++] = &TypeName<std::remove_cvref_t<Result>>::Of;
        // A method's first parameter is its object, which scripts pass as the receiver.
        for (std::size_t i = std::is_void_v<Self> ? 0 : 1; i < sizeof...(Parameters); ++i) {
            if (results && kIsOutput[i])
                names[count++] = kNames[i];
            else if (!results && !kIsOutput[i])
                names[count++] = kNames[i];
            else if (!results && Placeholders)
                names[count++] = &FixedName<kPlaceholder>::Of;
        }
        return std::pair{names, count};
    }

    /// The names that Collect found, in an array of their number.
    template <bool Results>
    static constexpr auto Trimmed() {
        constexpr auto kCollected = Collect(Results);
        std::array<NameType, kCollected.second> names{};
        std::copy_n(kCollected.first.begin(), kCollected.second, names.begin());
        return names;
    }

    static constexpr auto kArguments = Trimmed<false>();
    static constexpr auto kResults = Trimmed<true>();
    static constexpr FormTypes kForm{kArguments, kResults};
};

template <class Self, auto Function, bool Placeholders>
constexpr FormTypes FormOf() {
    if constexpr (std::is_convertible_v<decltype(Function), lua_CFunction>)
        return {.isHandWritten = true};
    else
        return FormTable<Function, Self, Placeholders>::kForm;
}

template <class Self, auto... Functions>
inline constexpr FormTypes kFunctionForms[] = {FormOf<Self, Functions, (sizeof...(Functions) > 1)>()...};

template <class Value>
inline constexpr FormTypes kValueForms[] = {{.results = NameTable<Value>::kSpan}};

template <class Self, auto Member>
struct FieldType {
    using Type = std::remove_pointer_t<decltype(Member)>;
};
template <class Self, auto Member>
requires std::is_member_object_pointer_v<decltype(Member)>
struct FieldType<Self, Member> {
    using Type = std::remove_cvref_t<decltype(std::declval<Self&>().*Member)>;
};

template <class Self, auto Member>
inline constexpr const auto& kFieldForms = kValueForms<typename FieldType<Self, Member>::Type>;

/// A property's type is what its getter gives, or else what its setter takes.
template <class Self, auto Getter, auto Setter>
constexpr FormTypes PropertyForm() {
    if constexpr (!std::is_null_pointer_v<decltype(Getter)>)
        return FormOf<Self, Getter, false>();
    else if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
        constexpr FormTypes kSetter = FormOf<Self, Setter, false>();
        return {.results = kSetter.arguments, .isHandWritten = kSetter.isHandWritten};
    } else
        return {};
}

template <class Self, auto Getter, auto Setter>
inline constexpr FormTypes kPropertyForms[] = {PropertyForm<Self, Getter, Setter>()};

} // namespace vantor::binding::detail
