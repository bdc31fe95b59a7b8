#include "pack/Recipes.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"

namespace vantor::pack {
namespace {

const Json& MemberOf(const Json& recipe, std::string_view name) {
    const Json* member = recipe.Find(name);
    if (!member)
        throw Error("the recipe needs \"{}\"", name);
    return *member;
}

/// The first of the files under "from" that this system has.
Bytes Copy(const Json& recipe) {
    for (const Json& path : MemberOf(recipe, "from").AsArray())
        if (std::optional<Bytes> content = ReadFile(path.AsString()))
            return std::move(*content);
    throw Error("none of the files under \"from\" is installed");
}

struct Maker {
    std::string_view name;
    Bytes (*make)(const Json& recipe);
};

constexpr Maker kMakers[] = {
    {"copy", Copy},
};

} // namespace

Bytes CarryOutRecipe(const Json& recipe) {
    const std::string& name = MemberOf(recipe, "make").AsString();
    for (const Maker& maker : kMakers)
        if (maker.name == name)
            return maker.make(recipe);
    throw Error("nothing is known to make \"{}\"", name);
}

} // namespace vantor::pack
