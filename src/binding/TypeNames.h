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

/// A parameter as the tables see it: an output stays a reference, and anything else is its plain type, so that
/// functions of the same signature but for a const or a reference share their tables.
template <class Parameter>
using TableParameter =
    std::conditional_t<Output<Parameter>, std::remove_cvref_t<Parameter>&, std::remove_cvref_t<Parameter>>;

/// The names of one form, kept once for every function with the same result and parameters after the receiver.
template <bool Placeholders, class Result, class... Parameters>
struct FormTable {
    static constexpr std::size_t kRoom = 2 + sizeof...(Parameters);

    /// What scripts pass, or (for `results`) what they get: the result, then the outputs.
    static constexpr auto Collect(bool results) {
        constexpr bool kIsOutput[] = {Output<Parameters>..., false};
        constexpr NameType kNames[] = {&TypeName<std::remove_cvref_t<Parameters>>::Of..., nullptr};
        std::array<NameType, kRoom> names{};
        std::size_t count = 0;
        if constexpr (!std::is_void_v<Result>)
            if (results)
                names[count++] = &TypeName<Result>::Of;
        for (std::size_t i = 0; i < sizeof...(Parameters); ++i) {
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

struct HandWrittenTable {
    static constexpr FormTypes kForm{.isHandWritten = true};
};

struct EmptyTable {
    static constexpr FormTypes kForm{};
};

/// Gives the setter's argument as the type of a property that has no getter.
template <class Table>
struct SetterTable {
    static constexpr FormTypes kForm{.results = Table::kForm.arguments, .isHandWritten = Table::kForm.isHandWritten};
};

template <bool Placeholders, class Result, class Parameters>
struct TableOfList;

template <bool Placeholders, class Result, class... Parameters>
struct TableOfList<Placeholders, Result, TypeList<Parameters...>> {
    using Type = FormTable<Placeholders, std::remove_cvref_t<Result>, TableParameter<Parameters>...>;
};

/// The parameters after the receiver. A static has none, but std::conditional_t names this for it too, unused.
template <class List>
struct WithoutReceiver {
    using Type = List;
};

template <class Receiver, class... Parameters>
struct WithoutReceiver<TypeList<Receiver, Parameters...>> {
    using Type = TypeList<Parameters...>;
};

/// The table of one function. A method's first parameter is its object, which scripts pass as the receiver.
template <class Self, auto Function, bool Placeholders, bool = std::is_convertible_v<decltype(Function), lua_CFunction>>
struct FunctionTable {
    using Type = HandWrittenTable;
};

template <class Self, auto Function, bool Placeholders>
struct FunctionTable<Self, Function, Placeholders, false> {
    using Form = Signature<decltype(Function), Self>;
    using Parameters = std::conditional_t<std::is_void_v<Self>, typename Form::Parameters,
                                          typename WithoutReceiver<typename Form::Parameters>::Type>;
    using Type = typename TableOfList<Placeholders, typename Form::Result, Parameters>::Type;
};

template <class... Tables>
inline constexpr FormTypes kForms[] = {Tables::kForm...};

template <class Self, auto... Functions>
inline constexpr const auto& kFunctionForms =
    kForms<typename FunctionTable<Self, Functions, (sizeof...(Functions) > 1)>::Type...>;

template <class Value>
inline constexpr FormTypes kValueForms[] = {{.results = NameTable<std::remove_cvref_t<Value>>::kSpan}};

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
struct PropertyTable {
    using Type = EmptyTable;
};
template <class Self, auto Getter, auto Setter>
requires(!std::is_null_pointer_v<decltype(Getter)>) struct PropertyTable<Self, Getter, Setter> {
    using Type = typename FunctionTable<Self, Getter, false>::Type;
};
template <class Self, auto Getter, auto Setter>
requires(std::is_null_pointer_v<decltype(Getter)> &&
         !std::is_null_pointer_v<decltype(Setter)>) struct PropertyTable<Self, Getter, Setter> {
    using Type = SetterTable<typename FunctionTable<Self, Setter, false>::Type>;
};

template <class Self, auto Getter, auto Setter>
inline constexpr const auto& kPropertyForms = kForms<typename PropertyTable<Self, Getter, Setter>::Type>;

/// A member's kind and forms, kept once for all members alike.
template <MemberKind Kind, const auto& Forms>
inline constexpr MemberListing kListing{Kind, Forms};

} // namespace vantor::binding::detail
