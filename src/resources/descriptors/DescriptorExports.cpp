#include "resources/descriptors/DescriptorExports.h"

#include "binding/Exports.h"
#include "engine/world/StoredTypes.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/ShaderDesc.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "resources/descriptors/UITemplateDesc.h"

namespace vantor {

void ExportDescriptorClasses(binding::Exports& lua) {
    lua.Class<UIAtlasDesc, engine::Asset>("VantorClient.UIAtlasDesc")
        .Method<&UIAtlasDesc::CheckInit>("CheckInit")
        .Method<&UIAtlasDesc::AnimationInfoListToSpritesDict>("AnimationInfoListToSpritesDict")
        .Method<&UIAtlasDesc::GetSprite>("GetSprite")
        .Method<&UIAtlasDesc::GetAlphaTexture>("GetAlphaTexture")
        .Method<&UIAtlasDesc::GetAnimationSprites>("GetAnimationSprites")
        .Method<&UIAtlasDesc::GetTexture>("GetTexture")
        .Method<&UIAtlasDesc::GetMainTexture>("GetMainTexture");

    lua.Class<UITemplateDesc, engine::Asset>("VantorClient.UITemplateDesc")
        .Method<&UITemplateDesc::GetDependBundleList>("GetDependBundleList")
        .Method<&UITemplateDesc::GetTransformPath>("GetTransformPath")
        .Method<&UITemplateDesc::CreateUIObj>("CreateUIObj");

    lua.Class<ShaderDesc, engine::Asset>("VantorClient.ShaderDesc").Method<&ShaderDesc::GetShader>("GetShader");

    lua.Extend<AssetManager>()
        .Method<&AssetManager::GetAssetObjWithType<UIAtlasDesc>>("GetUIAtlasDesc")
        .Method<&AssetManager::GetAssetObjWithType<UITemplateDesc>>("GetUITemplateDesc")
        .Method<&AssetManager::GetAssetObjWithType<ShaderDesc>>("GetShaderDesc")
        .Method<&AssetManager::GetSprite>("GetSprite")
        .Method<&AssetManager::GetAlphaTexture>("GetAlphaTexture");
}

void AddDescriptorTypes(engine::StoredTypes& types) {
    types.Add<UIAtlasDesc, UITemplateDesc, ShaderDesc>();
}

} // namespace vantor
