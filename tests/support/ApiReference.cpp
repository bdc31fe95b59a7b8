/*
 * Turns the class tables of a Lua state into one Markdown text. WriteApiReference sorts the
 * classes by name, writes the introduction and the contents, and has WriteClass add a section for
 * each class, where the types of each form are joined with the argument names that the export
 * gives. It works inside a protected call, because the values of constants are read from the Lua
 * state itself. FindUndescribed goes through the same tables separately and needs no such call.
 */
#include "support/ApiReference.h"

#include "base/Error.h"
#include "binding/ClassTable.h"
#include "binding/LuaState.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vantor::test {
namespace {

using binding::ClassTable;
using binding::ListedMember;
using binding::MemberForm;
using binding::MemberKind;
using binding::ScriptClass;

// The command is put in by a plain text replacement and not by fmt::format, which would take
// braces such as those of `{x, y, z}` for fields of its own.
constexpr const char* kIntroduction = R"(# Script reference

Every class and member that scripts can reach, grouped by the global table that holds them, with what each class is
for and what each member does. It is written from the client's own export tables by `{command}`, and a test
fails when it is out of date: run that command after adding, removing or changing an export.

How to read a table:

- A **method** is called on an object with a colon (`t:GetPosition()`), and can also be read from its class. A
  **static** is called on the class with a dot (`Engine.Application.Quit()`). A **constructor** is a call of the
  class itself (`Engine.Bytes("abc")`).
- **Fields** and **properties** are read and assigned as fields; a read-only one cannot be assigned. Static ones
  belong to the class. A **constant** is a fixed value of the class, given after its type.
- *arguments* are those after the object, named where a name says more than the type, and *gives* what a call
  returns, in order, or the type of a field. Each form of an overloaded name has a line: the first form whose count
  and kinds fit is called, and a value that it hands back through a parameter takes a placeholder `_` (any value)
  among the arguments.
- `integer` takes no fraction. `{x, y, z}` and the like are tables of named numbers. `or nil` accepts nil.
  `Engine.Bytes` also accepts a string where no form takes text. `class` is an exported engine class, such as
  `Engine.Camera`. `…` marks a function that reads its arguments itself; its types are not listed.
- Members that a class inherits are listed under its base class.
)";

// A class with its name split at the first dot: "Engine.Camera" has the table "Engine" and the
// short name "Camera". The table is empty for a class that is itself a global. The type points
// into the state's class table, which has to outlive this.
struct ListedClass {
    const ScriptClass* type;
    std::string table;
    std::string shortName;
};

// Builds the anchor that Markdown renderers commonly give a heading, in lower case and without
// dots: "Engine.Camera" becomes "enginecamera". The links work only while this agrees with the
// headings that WriteClass writes. The casts are needed because the character functions are
// undefined for negative values.
std::string Anchor(std::string_view heading) {
    std::string anchor;
    for (const char c : heading)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return anchor;
}

std::string Link(std::string_view className) {
    return fmt::format("[{}](#{})", className, Anchor(className));
}

// A new MemberKind needs an entry in the map, or at() throws. Only fields and properties are
// marked read-only or write-only, since the introduction already says that a constant is fixed.
std::string KindOf(const ListedMember& member) {
    static const std::map<MemberKind, const char*> kNames = {
        {MemberKind::Constructor, "constructor"},
        {MemberKind::Method, "method"},
        {MemberKind::Static, "static"},
        {MemberKind::Field, "field"},
        {MemberKind::StaticField, "static field"},
        {MemberKind::Property, "property"},
        {MemberKind::StaticProperty, "static property"},
        {MemberKind::Constant, "constant"},
    };
    std::string kind = kNames.at(member.kind);
    const bool isField = member.kind == MemberKind::Field || member.kind == MemberKind::StaticField ||
                         member.kind == MemberKind::Property || member.kind == MemberKind::StaticProperty;
    if (isField && !member.canSet)
        kind += ", read-only";
    if (isField && !member.canRead)
        kind += ", write-only";
    return kind;
}

// An empty list gives an empty cell, not a pair of backticks with nothing between them.
std::string Code(const std::vector<std::string>& names) {
    return names.empty() ? "" : fmt::format("`{}`", fmt::join(names, ", "));
}

// Gives at least one part, an empty one for an empty text, and keeps empty parts between
// separators: "x |  | y" split at " | " gives "x", "" and "y". NameArguments relies on that to
// skip a form. The separator must not be empty, or the start would never move on.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part `end` is npos, and substr cuts the oversized length down to what is
        // left of the text.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + separator.size();
    }
}

/// Gives each argument of each form its name, "x: number", where the export names them. A list that does not fit
/// its form is an error of the export, which would mislead a reader.
void NameArguments(std::vector<MemberForm>& forms, const ScriptClass& type, const ListedMember& member) {
    if (member.argumentNames.empty())
        return;
    // The lists stand in the order of the forms, one for each, and a form that needs no names
    // still takes its place with an empty list.
    const std::vector<std::string> lists = Split(member.argumentNames, " | ");
    if (lists.size() != forms.size())
        throw Error("{}.{}: {} lists of argument names for {} forms", type.name, member.name, lists.size(),
                    forms.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        MemberForm& form = forms[i];
        if (lists[i].empty()) // This form's types say enough.
            continue;
        const std::vector<std::string> names = Split(lists[i], ", ");
        // The binding knows no types for a form that reads its arguments itself, so the names
        // stand alone and there is no count to compare them with.
        if (form.isHandWritten) {
            form.arguments = names;
            continue;
        }
        if (names.size() != form.arguments.size())
            throw Error("{}.{}: {} argument names for {} arguments", type.name, member.name, names.size(),
                        form.arguments.size());
        // An underscore leaves an argument with its type alone: "x, _" over number and string
        // gives "x: number" and "string".
        for (std::size_t j = 0; j < names.size(); ++j)
            if (names[j] != "_")
                form.arguments[j] = fmt::format("{}: {}", names[j], form.arguments[j]);
    }
}

/// The value of a constant, as scripts would see it printed.
std::string ConstantValue(lua_State* lua, const ScriptClass& type, const std::string& name) {
    // Three values are on the stack at the end: the members table, the constant, which took the
    // place of its name, and its text. The text is copied before they are popped, as Lua may free
    // it afterwards. The raw read keeps metamethods out of the lookup.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, type.membersRef);
    lua_pushlstring(lua, name.data(), name.size());
    const bool isText = lua_rawget(lua, -2) == LUA_TSTRING;
    std::string text = luaL_tolstring(lua, -1, nullptr);
    lua_pop(lua, 3);
    // The quotes tell the text "1" from the number 1.
    return isText ? fmt::format("\"{}\"", text) : text;
}

void WriteClass(std::string& out, lua_State* lua, const ClassTable& classes, const ListedClass& listed) {
    const ScriptClass& type = *listed.type;
    out += fmt::format("\n## {}\n\n", type.name);
    if (!type.description.empty())
        out += fmt::format("{}\n\n", type.description);
    if (type.base)
        out += fmt::format("Base: {}\n\n", Link(type.base->name));

    // The class table is const and keeps its members in their own order, so pointers to them are
    // sorted instead.
    std::vector<const ListedMember*> members;
    for (const ListedMember& member : type.listed)
        members.push_back(&member);
    // Upper and lower case count as equal. The sort is stable, so names that differ only in case
    // keep the order in which they are listed, and the text stays the same from run to run.
    std::stable_sort(members.begin(), members.end(), [](const ListedMember* a, const ListedMember* b) {
        return std::lexicographical_compare(a->name.begin(), a->name.end(), b->name.begin(), b->name.end(),
                                            [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    });
    if (members.empty()) {
        out += "No members of its own.\n";
        return;
    }
    out += "| member | kind | arguments | gives | what it does |\n|---|---|---|---|---|\n";
    for (const ListedMember* member : members) {
        // These forms belong to this call, so the argument names and the change to a constructor's
        // result below do not reach the class table.
        std::vector<MemberForm> forms = binding::NameForms(classes, member->forms);
        NameArguments(forms, type, *member);
        const bool isConstructor = member->kind == MemberKind::Constructor;
        // Scripts construct an object by calling the class itself, so the line shows the name of
        // the class.
        const std::string name = isConstructor ? type.name : member->name;
        for (std::size_t i = 0; i < forms.size(); ++i) {
            MemberForm& form = forms[i];
            // A constructor hands out the new object as a shared one, which the signature allows to be empty.
            if (isConstructor && form.results == std::vector<std::string>{type.name + " or nil"})
                form.results = {type.name};
            // A hand-written form shows the dots only where the export names no arguments. What it
            // gives is unknown to the binding either way.
            std::string arguments = form.isHandWritten && form.arguments.empty() ? "…" : Code(form.arguments);
            std::string gives = form.isHandWritten ? "…" : Code(form.results);
            if (member->kind == MemberKind::Constant)
                gives += fmt::format(": `{}`", ConstantValue(lua, type, member->name));
            // The description belongs to the member and not to a form, so it stands on the first
            // line of an overloaded name and the others leave the cell empty.
            out += fmt::format("| `{}` | {} | {} | {} | {} |\n", name, KindOf(*member), arguments, gives,
                               i == 0 ? member->description : "");
        }
    }
}

} // namespace

// A class and its members are checked independently, so a class without a description does not
// hide its members. A constructor is reported as "Engine.Bytes.(constructor)", for example.
std::vector<std::string> FindUndescribed(binding::LuaState& state) {
    std::vector<std::string> undescribed;
    for (const ScriptClass& type : state.GetClasses().GetAll()) {
        if (type.description.empty())
            undescribed.push_back(type.name);
        for (const ListedMember& member : type.listed)
            if (member.description.empty())
                undescribed.push_back(fmt::format(
                    "{}.{}", type.name, member.kind == MemberKind::Constructor ? "(constructor)" : member.name));
    }
    return undescribed;
}

std::string WriteApiReference(binding::LuaState& state) {
    std::string out;
    // A Lua error while a constant is read ends the call and comes back in the outcome. The text
    // may be half written by then, so it is given up and the error thrown on below.
    const binding::Outcome outcome = state.Protected([&](lua_State* lua) {
        const ClassTable& classes = state.GetClasses();
        std::vector<ListedClass> listed;
        std::size_t memberCount = 0;
        for (const ScriptClass& type : classes.GetAll()) {
            const std::size_t dot = type.name.find('.');
            listed.push_back({&type, dot == std::string::npos ? "" : type.name.substr(0, dot),
                              dot == std::string::npos ? type.name : type.name.substr(dot + 1)});
            memberCount += type.listed.size();
        }
        // Classes of one table share the prefix up to the dot, so sorting by the full name puts
        // them side by side. The contents depend on this, as they open a new entry whenever the
        // table differs from the one before.
        std::sort(listed.begin(), listed.end(),
                  [](const ListedClass& a, const ListedClass& b) { return a.type->name < b.type->name; });

        out += kIntroduction;
        // 9 is the length of "{command}". The placeholder has to stay in the introduction, because
        // replace throws when find gives npos.
        out.replace(out.find("{command}"), 9, kApiReferenceCommand);
        out += fmt::format("\n{} classes, {} members.\n\n## Contents\n", listed.size(), memberCount);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const bool opensTable = i == 0 || listed[i].table != listed[i - 1].table;
            if (opensTable)
                out += fmt::format("\n- **{}**:", listed[i].table.empty() ? "global" : listed[i].table);
            out +=
                fmt::format("{} [{}](#{})", opensTable ? "" : " ·", listed[i].shortName, Anchor(listed[i].type->name));
        }
        out += '\n';
        for (const ListedClass& type : listed)
            WriteClass(out, lua, classes, type);
    });
    if (!outcome)
        throw Error("the reference could not be written: {}", outcome.error);
    return out;
}

} // namespace vantor::test
