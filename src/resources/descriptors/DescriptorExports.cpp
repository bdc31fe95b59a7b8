#include "resources/descriptors/DescriptorExports.h"

#include "binding/Exports.h"
#include "engine/animation/AnimationClip.h"
#include "engine/world/StoredTypes.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/MaterialDesc.h"
#include "resources/descriptors/ModelTemplateDesc.h"
#include "resources/descriptors/ParticleTemplateDesc.h"
#include "resources/descriptors/ShaderDesc.h"
#include "resources/descriptors/ShaderRuleDesc.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "resources/descriptors/UITemplateDesc.h"

namespace vantor {
namespace {

/// For the operations that scripts call around a change of avatar, and that change nothing.
void DoNothing(ModelTemplateDesc&) {}

} // namespace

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

    lua.Class<ModelTemplateDesc, engine::Asset>("VantorClient.ModelTemplateDesc")
        .Method<&ModelTemplateDesc::GetDependBundleList>("GetDependBundleList")
        .Method<&ModelTemplateDesc::CreateModelObj>("CreateModelObj")
        .Method<&ModelTemplateDesc::GetModelObj>("GetModelObj")
        .Method<&ModelTemplateDesc::GetMeshObjPath>("GetMeshObjPath")
        .Method<&ModelTemplateDesc::GetExtraMeshCount>("GetExtraMeshCount")
        .Method<&ModelTemplateDesc::GetExtraMeshObjPath>("GetExtraMeshObjPath")
        .Method<&ModelTemplateDesc::GetAnimClip>("GetAnimClip")
        .Method<&ModelTemplateDesc::GetAnimTime>("GetAnimTime")
        .Method<&ModelTemplateDesc::CheckInit>("CheckInit")
        .Method<&ModelTemplateDesc::ForeachEfflist>("ForeachEfflist")
        .Method<&DoNothing>("CheckNewMeshAndMaterial")
        .Method<&DoNothing>("CheckMeshAndMaterial")
        .Method<&DoNothing>("ChangeAvatar")
        .Method<&DoNothing>("ChangeNewAvatar")
        .Method<&DoNothing>("LoadEffect");

    lua.Class<ParticleTemplateDesc, engine::Asset>("VantorClient.ParticleTemplateDesc")
        .Method<&ParticleTemplateDesc::GetDependBundleList>("GetDependBundleList")
        .Method<&ParticleTemplateDesc::CreateObj>("CreateObj")
        .Method<&ParticleTemplateDesc::IsLoop>("IsLoop")
        .Method<&ParticleTemplateDesc::GetLifeTime>("GetLifeTime");

    lua.Class<ShaderDesc, engine::Asset>("VantorClient.ShaderDesc").Method<&ShaderDesc::GetShader>("GetShader");

    lua.Class<MaterialDesc, engine::Asset>("VantorClient.MaterialDesc");
    lua.Class<ShaderRuleDesc, engine::Asset>("VantorClient.ShaderRuleDesc");

    lua.Extend<AssetManager>()
        .Method<&AssetManager::GetAssetObjWithType<UIAtlasDesc>>("GetUIAtlasDesc")
        .Method<&AssetManager::GetAssetObjWithType<UITemplateDesc>>("GetUITemplateDesc")
        .Method<&AssetManager::GetAssetObjWithType<ModelTemplateDesc>>("GetModelTemplateDesc")
        .Method<&AssetManager::GetAssetObjWithType<ParticleTemplateDesc>>("GetParticleTemplateDesc")
        .Method<&AssetManager::GetAssetObjWithType<ShaderDesc>>("GetShaderDesc")
        .Method<&AssetManager::GetSprite>("GetSprite")
        .Method<&AssetManager::GetAlphaTexture>("GetAlphaTexture");
}

void AddDescriptorTypes(engine::StoredTypes& types) {
    types.Add<UIAtlasDesc, UITemplateDesc, ModelTemplateDesc, ParticleTemplateDesc, ShaderDesc>();
    types.Add<MaterialDesc, ShaderRuleDesc>();
}

} // namespace vantor
