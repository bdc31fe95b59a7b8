/*
 * Fills a recipe's fields from JSON, decoding the meshes it names on the way, and then has the
 * subclass make the bytes.
 */
#include "pack/RecipeFields.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/render/GltfDecoder.h"
#include "engine/world/JsonFieldReader.h"

namespace vantor::pack {

using namespace engine;

float RecipeFields::Random(float low, float high) {
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so the share stays below
    // 1.
    return Lerp(low, high, static_cast<float>(mRandom() >> 8) / (1 << 24));
}

Bytes RecipeFields::ReadAndMake(const Json& json, const InputReader& inputs) {
    // The recipe is the first entry, so it and its decoded meshes are destroyed even when reading
    // or Make throws.
    std::vector<Ref<Object>> made{*this};
    const ScopeExit release([&] {
        for (Ref<Object>& object : made)
            DestroyNow(object);
    });
    JsonFieldReader::Read(*this, json, [&](std::string_view name, const ClassInfo& type) {
        if (name.starts_with(kBuiltInPrefix))
            return ResolveBuiltInReference(name, type);
        return made.emplace_back(DecodeGltf(inputs(name)).CreateMesh()).Get();
    });
    return Make();
}

} // namespace vantor::pack
