/*
 * Looks up a recipe's "make" in a table and runs the maker found there, handing it a reader for
 * the inputs it names. An input may be a recipe itself, which is then carried out on the spot.
 * That inner recipe gets a reader that refuses every input, so the nesting ends after one level.
 */
#include "pack/Recipes.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Math.h"
#include "engine/video/TestFilm.h"
#include "pack/NavigationRecipe.h"
#include "pack/PictureRecipe.h"
#include "pack/SceneryRecipes.h"

namespace vantor::pack {
namespace {

// Turns an absent member into an Error that names it, so that callers can read the value without a
// null check.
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

/// Takes "width", "height", "seconds" and "tone", as TestFilm has them.
Bytes MakeFilm(const Json& recipe) {
    engine::TestFilm film;
    if (const Json* width = recipe.Find("width"))
        film.width = TruncateToInt(width->AsNumber());
    if (const Json* height = recipe.Find("height"))
        film.height = TruncateToInt(height->AsNumber());
    if (const Json* seconds = recipe.Find("seconds"))
        film.seconds = seconds->AsNumber();
    if (const Json* tone = recipe.Find("tone"))
        film.tone = tone->AsBool();
    return film.Encode();
}

// Fits a maker that takes only the recipe to the table's signature. The maker is a template
// argument rather than a capture, so that each instance is a plain function whose address can
// stand in a constexpr table.
template <Bytes (*make)(const Json&)>
Bytes WithoutInputs(const Json& recipe, const InputReader&) {
    return make(recipe);
}

struct Maker {
    std::string_view name;
    Bytes (*make)(const Json& recipe, const InputReader& inputs);
};

constexpr Maker kMakers[] = {
    {"film", WithoutInputs<MakeFilm>},
    {"copy", WithoutInputs<Copy>},
    {"picture", WithoutInputs<PaintPicture>},
    {"navigation", BakeNavigation},
    {"model", TurnModel},
    {"terrain", ShapeTerrain},
    {"grass", SowGrass},
};

// Never returns; it has a result type only to serve as an InputReader.
Bytes RefuseInput(std::string_view name) {
    throw Error("a recipe that is an input cannot have the input \"{}\" itself", name);
}

Bytes Make(const Json& recipe, const InputReader& inputs) {
    const std::string& name = MemberOf(recipe, "make").AsString();
    for (const Maker& maker : kMakers)
        if (maker.name == name)
            return maker.make(recipe, inputs);
    throw Error("nothing is known to make \"{}\"", name);
}

} // namespace

Bytes CarryOutRecipe(const Json& recipe, const std::string& folder) {
    return Make(recipe, [&](std::string_view name) {
        const std::string path = fmt::format("{}/{}", folder, name);
        if (std::optional<Bytes> content = ReadFile(path))
            return std::move(*content);
        // A plain file wins over a recipe: for "ground.glb" the folder is searched for that name
        // first and then for "ground.glb.make".
        if (const std::optional<Bytes> inner = ReadFile(path + std::string(kRecipeEnding)))
            return Make(Json::Parse(AsText(*inner)), RefuseInput);
        throw Error("there is no file \"{}\" beside the recipe", name);
    });
}

} // namespace vantor::pack
