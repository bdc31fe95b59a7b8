/*
 * Turns C++ types into the names that scripts see, and fills the member lists of script classes.
 * NameForms runs the naming functions stored in each form; for a class without a name of its own
 * in TypeNames.h, that function is ExportedName.
 */
#include "binding/TypeNames.h"

#include "binding/ClassTable.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

namespace vantor::binding::detail {

std::string ExportedName(const ClassTable& classes, const std::type_info& type) {
    if (const ScriptClass* exported = classes.Find(type))
        return exported->name;
    int status = 0;
    // The demangled text is allocated with malloc and is null on failure, which std::free accepts.
    // The name is copied out of it before it is freed.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = fmt::format("unexported C++ {}", status == 0 ? demangled : type.name());
    std::free(demangled);
    return name;
}

std::string JoinNames(const std::vector<std::string>& names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace vantor::binding::detail

namespace vantor::binding {

void ListMember(ScriptClass& owner, std::string_view name, const MemberListing& listing, bool canRead, bool canSet) {
    owner.listed.push_back({std::string(name), listing.kind, canRead, canSet, listing.forms});
}

std::vector<MemberForm> NameForms(const ClassTable& classes, std::span<const FormTypes> forms) {
    const auto names = [&](std::span<const NameType> types) {
        std::vector<std::string> texts;
        for (const NameType name : types)
            texts.push_back(name(classes));
        return texts;
    };
    std::vector<MemberForm> named;
    // The order of the forms is kept. A hand-written form has no types in its table, so both its
    // lists come out empty.
    for (const FormTypes& form : forms)
        named.push_back({names(form.arguments), names(form.results), form.isHandWritten});
    return named;
}

} // namespace vantor::binding
