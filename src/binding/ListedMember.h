#pragma once

// What the binding keeps of each member it exports, beside the members table that scripts use, so that a reference
// of everything scripts can reach is written from the same tables. Nothing in a call or a look-up reads it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::binding {

class ClassTable;

enum class MemberKind { Constructor, Method, Static, Field, StaticField, Property, StaticProperty, Constant };

/// Names a type as scripts know it. Names need the class table, because a C++ class is known to scripts by the name
/// it was exported under.
using NameType = std::string (*)(const ClassTable& classes);

/// One C++ form of a member, as constant tables made from its signature, so that an export adds data and next to no
/// code: the types that scripts pass after the receiver, and those they get. An output of an overloaded form takes a
/// placeholder argument, named "_".
struct FormTypes {
    std::span<const NameType> arguments;
    std::span<const NameType> results;
    /// A function of the Lua C API, which reads its arguments itself: the binding knows nothing of its types.
    bool isHandWritten = false;
};

/// A form with its types named.
struct MemberForm {
    std::vector<std::string> arguments;
    std::vector<std::string> results;
    bool isHandWritten = false;
};

struct ListedMember {
    std::string name;
    MemberKind kind = MemberKind::Method;
    bool canRead = true;
    bool canSet = false;
    /// One form for each overload; the one form of a field, property or constant gives its type as a result.
    std::span<const FormTypes> forms;
    /// What the member does, when its export says so. It must last as long as the state: a literal.
    std::string_view description;
    /// The names of the arguments of each form, as "a, b | a, b, c", when its export gives them. A literal.
    std::string_view argumentNames;
};

/// What an export says of a member, beside its name: one constant for all members alike, so that a call site passes
/// one pointer.
struct MemberListing {
    MemberKind kind;
    std::span<const FormTypes> forms;
};

struct ScriptClass;

/// Lists a member of the class, once the members table has it.
void ListMember(ScriptClass& owner, std::string_view name, const MemberListing& listing, bool canRead = true,
                bool canSet = false);

/// The forms of a member with their types named.
std::vector<MemberForm> NameForms(const ClassTable& classes, std::span<const FormTypes> forms);

} // namespace vantor::binding
