/*
 * Keeps a normal and a gray emoji material for each sprite bundle, copied on first use and reused
 * afterwards. Each call with an atlas sets the textures again, so all users of a sprite bundle see
 * the latest ones.
 */
#include "ui/text/EmojiMaterials.h"

#include "base/Permanent.h"
#include "base/StringMap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Instantiate.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UIAtlasDesc.h"

namespace vantor {

using engine::Material;

namespace {

constexpr const char* kMaterialAssetName = "mat_ui_emoji";

struct SharedMaterials {
    engine::Ref<Material> normal;
    engine::Ref<Material> gray;
};

Material& MakeLastingCopy(Material& source) {
    Material& copy = engine::Instantiate(source);
    copy.SetHidden(true);
    return copy;
}

} // namespace

Material* FindEmojiMaterial(const std::string& materialBundle, const std::string& spriteBundle, UIAtlasDesc* atlas,
                            bool gray) {
    static auto& cache = MakePermanent<NameMap<SharedMaterials>>();
    SharedMaterials& shared = cache[spriteBundle];
    Material* source = AssetManager::Instance().GetAssetObjWithType<Material>(materialBundle, kMaterialAssetName);
    // The source is needed only for the first copy; later calls manage without it. After a failure
    // the entry stays empty, and the next call tries again.
    if (!shared.normal && !source)
        return nullptr;
    if (!shared.normal)
        shared.normal = MakeLastingCopy(*source);
    if (gray && !shared.gray) {
        // Made from the normal copy, which exists by now even if the source is gone.
        shared.gray = MakeLastingCopy(*shared.normal);
        shared.gray->SetFloat("_UseGray", 1);
    }

    Material& material = gray ? *shared.gray : *shared.normal;
    // The copy outlasts the bundles of its shader and textures, which come back as other objects.
    if (source && !material.GetShader())
        material.SetShader(source->GetShader());
    if (atlas) {
        auto* texture = atlas->GetMainTexture();
        material.SetTexture("_ImageTex", texture);
        // The alpha texture is looked up by the main texture's name, so without a main texture
        // both are cleared.
        material.SetTexture("_ImageAlphaTex", texture ? atlas->GetAlphaTexture(texture->GetName()) : nullptr);
    }
    return &material;
}

} // namespace vantor
