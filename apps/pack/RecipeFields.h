#pragma once

#include "engine/world/Object.h"
#include "pack/Recipes.h"

#include <random>

namespace vantor::pack {

/// A recipe that is read as content is, through ListFields. Its references are meshes, built in or among its inputs,
/// which last as long as it does.
class RecipeFields : public engine::Asset {
public:
    /// Throws Error.
    template <class Recipe>
    static Bytes CarryOut(const Json& json, const InputReader& inputs) {
        return engine::Create<Recipe>().ReadAndMake(json, inputs);
    }

protected:
    virtual Bytes Make() = 0;

    /// The same sequence on every machine, which the standard distributions do not promise.
    float Random(float low, float high);

private:
    /// Destroys the recipe.
    Bytes ReadAndMake(const Json& json, const InputReader& inputs);

    std::mt19937 mRandom;
};

} // namespace vantor::pack
