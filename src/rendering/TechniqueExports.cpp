/*
 * Binds five classes to the scripts through chained calls on binding::Exports. Each chain opens
 * with a class and its script name, then takes the members one at a time, each followed by its
 * description. The members are template arguments, so the compiler notices when one is renamed or
 * removed; the strings beside them are plain text that has to be kept in step by hand.
 */
#include "rendering/TechniqueExports.h"

#include "binding/Calls.h"
#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/PostEffector.h"
#include "rendering/lighting/RenderSettingsUtility.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"
#include "rendering/quality/ShaderLevelCtrl.h"

namespace vantor {

// Exporting a class and storing it are separate steps. The four components bound here are also
// listed in AddTechniqueTypes, while RenderSettingsUtility is bound only. A new component that
// both scripts and content should reach needs an entry in each function.
void ExportTechniqueClasses(binding::Exports& lua) {
    using engine::Component;

    // Describe belongs to the member named just before it, so the two must move together. Its
    // second string lists the parameter names in order, separated by commas, and is left out for
    // members that take none. Tier and role quality are two separate settings with a setter each,
    // and only the tier can be read back through this binding.
    lua.Class<ShaderLevelCtrl, Component>("VantorClient.ShaderLevelCtrl")
        .DescribeClass("How expensive the shaders may be: the level-of-detail tier, 200, 300 or 400, and the quality "
                       "of the roles.")
        .Method<&ShaderLevelCtrl::GetQualityLevel>("GetQualityLevel")
        .Describe("The level-of-detail tier, not the role quality.")
        .Method<&ShaderLevelCtrl::SetStartUp>("SetStartUp")
        .Describe("While set, the choices hold only for the camera on this object; those after it render at the best "
                  "quality.",
                  "startUp")
        .Method<&ShaderLevelCtrl::SetQuality>("SetQuality")
        .Describe("Sets the role quality: 2 high, 1 middle, anything else low.", "quality")
        .Method<&ShaderLevelCtrl::SetLodLevel>("SetLodLevel")
        .Describe("Sets the level-of-detail tier, which every shader then keeps to.", "level")
        .Method<&ShaderLevelCtrl::Refresh>("Refresh")
        .Describe("Publishes the stored tier and quality again.")
        .Method<&ShaderLevelCtrl::SetMatcap>("SetMatcap")
        .Describe("Keeps and publishes a loaded texture as the shaders' matcap, or none.", "bundle, asset")
        .Method<&ShaderLevelCtrl::UpdateLodLevel>("UpdateLodLevel")
        .Describe("Publishes the stored tier again.");

    // SetState is overloaded, so its bare address would not tell the compiler which function is
    // meant; Overload picks the one that takes an int. SetStartUp shares its name with the method
    // of ShaderLevelCtrl but not its meaning: here it concerns pointer positions, there the camera
    // to which the choices apply.
    lua.Class<SceneCameraPixelCtrl, Component>("VantorClient.SceneCameraPixelCtrl")
        .DescribeClass("The render scale: below full, the scene camera draws to a smaller texture that the interface "
                       "camera stretches over the screen.")
        .Method<binding::Overload<void(int)>(&SceneCameraPixelCtrl::SetState)>("SetState")
        .Describe(
            "Sets the scale: 1 for 80 percent, 2 for 70, any other for full; also the scale that enabling returns to.",
            "state")
        .Method<&SceneCameraPixelCtrl::SetStartUp>("SetStartUp")
        .Describe("Whether pointer positions are scaled along with the scene.", "startUp")
        .Method<&SceneCameraPixelCtrl::GetStartUp>("GetStartUp")
        .Describe("Whether pointer positions are scaled along with the scene.")
        .Method<&SceneCameraPixelCtrl::SetMainCamera>("SetMainCamera")
        .Describe("Sets the scene camera; nil is ignored.", "camera")
        .Method<&SceneCameraPixelCtrl::SetUICamera>("SetUICamera")
        .Describe("Sets the interface camera; nil is ignored.", "camera")
        .Method<&SceneCameraPixelCtrl::SetPixel>("SetPixel")
        .Describe("Sets both cameras and the scale at once.", "sceneCamera, uiCamera, state")
        .Method<&SceneCameraPixelCtrl::SetShader>("SetShader")
        .Describe("Where the drawing material is taken from when it is next made.", "bundle, asset");

    // Bound with Static and without Component as a base: scripts call these on the class itself
    // and need no instance on an object. Fog colour has a second writer, as
    // ExponentialHeightFogCtrl sets RenderSettings::fogColor before each render of its camera and
    // does not put the old value back.
    lua.Class<RenderSettingsUtility>("VantorClient.RenderSettingsUtility")
        .DescribeClass("The scripts' way to the world's fog and ambient light.")
        .Static<&RenderSettingsUtility::SetFogEnable>("SetFogEnable")
        .Describe("Switches fog on or off.", "enable")
        .Static<&RenderSettingsUtility::SetFogDensity>("SetFogDensity")
        .Describe("Sets how thick the exponential fogs are.", "density")
        .Static<&RenderSettingsUtility::SetFogDistance>("SetFogDistance")
        .Describe("Sets where linear fog begins and where it is whole.", "start, end")
        .Static<&RenderSettingsUtility::SetFogMode>("SetFogMode")
        .Describe("Sets how fog thickens: 1 linear, 2 exponential, 3 exponential squared.", "mode")
        .Static<&RenderSettingsUtility::SetFogColor>("SetFogColor")
        .Describe("Sets the fog's colour, with channels of 0 to 1.", "r, g, b, a")
        .Static<&RenderSettingsUtility::SetAmbientLightIntensity>("SetAmbientLightIntensity")
        .Describe("Sets how strong ambient light is.", "intensity")
        .Static<&RenderSettingsUtility::SetAmbientLightColor>("SetAmbientLightColor")
        .Describe("Sets the ambient light's colour from above, with channels of 0 to 1.", "r, g, b, a");

    // The field strings match those in MokriGlobalFog::ListFields, so scripts and content use the
    // same names. SkyRotation and UseRadialDistance are listed there but not bound here. The
    // fields are read anew for each image, so a change shows in the next one drawn. CheckResources
    // is more than a query: it asks the camera for a depth texture, may replace the material, and
    // may disable the effect.
    lua.Class<MokriGlobalFog, Component>("VantorClient.MokriGlobalFog")
        .DescribeClass("Adds distance and height fog to its camera's finished image.")
        .Method<&MokriGlobalFog::DisplayEffect>("DisplayEffect")
        .Describe("Switches the fog on or off; while off, the image passes through.", "display")
        .Method<&MokriGlobalFog::IsEffectDisplay>("IsEffectDisplay")
        .Describe("Whether the fog is on.")
        .Method<&MokriGlobalFog::CheckResources>("CheckResources")
        .Describe("Makes sure that the effect has what it needs, and says whether it can run.")
        .Field<&MokriGlobalFog::FogColor>("m_FogColor")
        .Describe("The fog's colour.")
        .Field<&MokriGlobalFog::FogShader>("m_FogShader")
        .Describe("The shader that draws the fog.")
        .Field<&MokriGlobalFog::FogHeight>("m_FogHeight")
        .Describe("The height below which height fog lies.")
        .Field<&MokriGlobalFog::FogDensity>("m_FogDensity")
        .Describe("How thick the fog is.")
        .Field<&MokriGlobalFog::UseDistanceFog>("m_UseDistanceFog")
        .Describe("Whether fog grows with distance.")
        .Field<&MokriGlobalFog::UseHeightFog>("m_UseHeightFog")
        .Describe("Whether fog lies below a height.");

    // PostEffector hears the camera on its own object. CameraBehaviour is the C++ counterpart for
    // hearing a camera on another object, and is not bound here.
    lua.Class<PostEffector, Component>("VantorClient.PostEffector")
        .DescribeClass("Calls a script before and after the camera on its object renders.")
        .Method<&PostEffector::SetOnPreRenderDelegate>("SetOnPreRenderDelegate")
        .Describe("Sets the function called before the camera renders.", "callback")
        .Method<&PostEffector::SetOnPostRenderDelegate>("SetOnPostRenderDelegate")
        .Describe("Sets the function called after the camera renders.", "callback");
}

} // namespace vantor
