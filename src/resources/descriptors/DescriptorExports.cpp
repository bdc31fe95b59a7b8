/*
 * Makes the descriptor classes known in two places: to the script binding, with the methods that
 * scripts may call, and to the engine's stored types. In the binding, each class is one chain of
 * calls in which a Describe belongs to the Method before it, and AssetManager is then extended
 * with getters that return five of these classes by type. The quoted method names are what scripts
 * use, so a C++ method can be renamed without touching the scripts as long as its string stays.
 */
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

// The methods are template arguments, so removing one from its class stops the build here, whereas
// a wrong string shows only when a script makes the call. The last string of a Describe names the
// arguments in their order, separated by commas, and is left out for a method without any; it has
// to be kept in step with the signature by hand.
void ExportDescriptorClasses(binding::Exports& lua) {
    lua.Class<UIAtlasDesc, engine::Asset>("VantorClient.UIAtlasDesc")
        .DescribeClass(
            "The sprites, textures and frame animations of one atlas bundle, by name; its lists are read at first use.")
        .Method<&UIAtlasDesc::CheckInit>("CheckInit")
        .Describe("Makes the look-ups of sprites and textures by name, once.")
        .Method<&UIAtlasDesc::AnimationInfoListToSpritesDict>("AnimationInfoListToSpritesDict")
        .Describe("Makes the look-up of frame animations by name, once.")
        .Method<&UIAtlasDesc::GetSprite>("GetSprite")
        .Describe("A sprite of the atlas by name, or nil.", "name")
        .Method<&UIAtlasDesc::GetAlphaTexture>("GetAlphaTexture")
        .Describe("The alpha texture that goes with a texture of that name, or nil.", "textureName")
        .Method<&UIAtlasDesc::GetAnimationSprites>("GetAnimationSprites")
        .Describe("The frames of an animation by name, or nil.", "animation")
        .Method<&UIAtlasDesc::GetTexture>("GetTexture")
        .Describe("A texture of the atlas by name, or nil.", "name")
        .Method<&UIAtlasDesc::GetMainTexture>("GetMainTexture")
        .Describe("The atlas's first texture, or nil.");

    // A script asks for GetDependBundleList, loads those bundles, and only then calls CreateUIObj.
    // Nothing here enforces that order: a view made too early is still returned, with the images
    // of unloaded atlases left as they were. The paths from GetTransformPath start at the root of
    // the view made.
    lua.Class<UITemplateDesc, engine::Asset>("VantorClient.UITemplateDesc")
        .DescribeClass(
            "The layout of one view: its template, the sprites its images show, and short names for its children.")
        .Method<&UITemplateDesc::GetDependBundleList>("GetDependBundleList")
        .Describe("The bundles to load before a view is made.")
        .Method<&UITemplateDesc::GetTransformPath>("GetTransformPath")
        .Describe("The path from the view's root to a named child, or nil.", "name")
        .Method<&UITemplateDesc::CreateUIObj>("CreateUIObj")
        .Describe("Makes a view outside any canvas, or nil without a template; an image whose atlas is not loaded "
                  "stays as it is.");

    // Five of the names below share DoNothing, a free function that takes the descriptor by
    // reference so that it can be bound like a method. They must stay bound as long as scripts
    // call them, because a call to a missing name fails in Lua. Extra meshes are counted from 1,
    // as Lua counts: with three of them the indices 1 to 3 give names, and 4 gives an empty one.
    lua.Class<ModelTemplateDesc, engine::Asset>("VantorClient.ModelTemplateDesc")
        .DescribeClass("A character model: its template, its own clips, its extra meshes and its effects.")
        .Method<&ModelTemplateDesc::GetDependBundleList>("GetDependBundleList")
        .Describe("The bundles to load before a model is made.")
        .Method<&ModelTemplateDesc::CreateModelObj>("CreateModelObj")
        .Describe("Makes a model, giving its animator the descriptor's clips in place of those of their names; nil "
                  "without a template.")
        .Method<&ModelTemplateDesc::GetModelObj>("GetModelObj")
        .Describe("The model's template, or nil.")
        .Method<&ModelTemplateDesc::GetMeshObjPath>("GetMeshObjPath")
        .Describe("The name of the model's main mesh.")
        .Method<&ModelTemplateDesc::GetExtraMeshCount>("GetExtraMeshCount")
        .Describe("How many extra meshes the model has.")
        .Method<&ModelTemplateDesc::GetExtraMeshObjPath>("GetExtraMeshObjPath")
        .Describe("The name of an extra mesh, counted from 1; empty if there is none.", "index")
        .Method<&ModelTemplateDesc::GetAnimClip>("GetAnimClip")
        .Describe("A clip of the model by name, or nil.", "name")
        .Method<&ModelTemplateDesc::GetAnimTime>("GetAnimTime")
        .Describe("The length in seconds of a clip of the model, 0 if there is none.", "name")
        .Method<&ModelTemplateDesc::CheckInit>("CheckInit")
        .Describe("Makes the look-up of clips by name, once.")
        .Method<&ModelTemplateDesc::ForeachEfflist>("ForeachEfflist")
        .Describe(
            "Calls a function with each effect's position, rotation and scale as nine numbers, and its two paths.",
            "callback")
        .Method<&DoNothing>("CheckNewMeshAndMaterial")
        .Describe("Does nothing; kept for the scripts that call it around a change of avatar.")
        .Method<&DoNothing>("CheckMeshAndMaterial")
        .Describe("Does nothing; kept for the scripts that call it around a change of avatar.")
        .Method<&DoNothing>("ChangeAvatar")
        .Describe("Does nothing; kept for the scripts that call it around a change of avatar.")
        .Method<&DoNothing>("ChangeNewAvatar")
        .Describe("Does nothing; kept for the scripts that call it around a change of avatar.")
        .Method<&DoNothing>("LoadEffect")
        .Describe("Does nothing; kept for the scripts that call it around a change of avatar.");

    // IsLoop and GetLifeTime belong to the descriptor and not to the object that CreateObj makes,
    // so a script that wants to time an effect has to ask the descriptor.
    lua.Class<ParticleTemplateDesc, engine::Asset>("VantorClient.ParticleTemplateDesc")
        .DescribeClass("A particle effect: its template and how long it lasts.")
        .Method<&ParticleTemplateDesc::GetDependBundleList>("GetDependBundleList")
        .Describe("The bundles to load before an effect is made.")
        .Method<&ParticleTemplateDesc::CreateObj>("CreateObj")
        .Describe("Makes an effect, or nil without a template.")
        .Method<&ParticleTemplateDesc::IsLoop>("IsLoop")
        .Describe("Whether the effect loops.")
        .Method<&ParticleTemplateDesc::GetLifeTime>("GetLifeTime")
        .Describe("How long the effect lasts, in seconds.");

    // The look-up goes by the name a shader declares for itself, which need not be the name of an
    // asset in the bundle.
    lua.Class<ShaderDesc, engine::Asset>("VantorClient.ShaderDesc")
        .DescribeClass("The shaders of one bundle, which loading it brings in.")
        .Method<&ShaderDesc::GetShader>("GetShader")
        .Describe("A shader by the name it gives itself, or nil.", "name");

    // This class and the next are bound without methods of their own and get no typed getter on
    // AssetManager below, so their content is for C++ code to use.
    lua.Class<MaterialDesc, engine::Asset>("VantorClient.MaterialDesc")
        .DescribeClass("The packaged materials that the material pool hands out copies of, each by its own name.");
    lua.Class<ShaderRuleDesc, engine::Asset>("VantorClient.ShaderRuleDesc")
        .DescribeClass("For each shader, the properties that a stacked material takes over from the main one.");

    // A script cannot pass a template argument, so each descriptor type needs its own instance of
    // GetAssetObjWithType under its own name. GetSprite and GetAlphaTexture also exist on
    // UIAtlasDesc; the ones here take the bundle's name first and find the atlas descriptor
    // themselves, which saves the script from holding it.
    lua.Extend<AssetManager>()
        .Method<&AssetManager::GetAssetObjWithType<UIAtlasDesc>>("GetUIAtlasDesc")
        .Describe("A loaded atlas descriptor of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<UITemplateDesc>>("GetUITemplateDesc")
        .Describe("A loaded view layout of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<ModelTemplateDesc>>("GetModelTemplateDesc")
        .Describe("A loaded model descriptor of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<ParticleTemplateDesc>>("GetParticleTemplateDesc")
        .Describe("A loaded effect descriptor of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<ShaderDesc>>("GetShaderDesc")
        .Describe("A loaded shader list of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetSprite>("GetSprite")
        .Describe("A sprite from a bundle's atlas descriptor, or nil until that is loaded.", "bundle, sprite")
        .Method<&AssetManager::GetAlphaTexture>("GetAlphaTexture")
        .Describe("An alpha texture from a bundle's atlas descriptor, or nil until that is loaded.",
                  "bundle, textureName");
}

// Lists the same seven classes as the export above, including the two without script methods. The
// lists are independent: exporting a class does not add it here, so a new descriptor class that is
// both stored and scripted has to be entered in both functions.
void AddDescriptorTypes(engine::StoredTypes& types) {
    types.Add<UIAtlasDesc, UITemplateDesc, ModelTemplateDesc, ParticleTemplateDesc, ShaderDesc>();
    types.Add<MaterialDesc, ShaderRuleDesc>();
}

} // namespace vantor
