/*
 * Registers cameras, lights, skies, image effects and the global render settings with the script
 * binding. ExportCameras is the entry: it adds the scene components first, then extends Screen,
 * then calls the helpers for settings and post-processing. Components are bound through their own
 * members, whereas the settings live in records that exist once and are reached through the
 * Setting template, which turns a field into a static property. Describe applies to the member
 * registered just before it, so the two must stay together.
 */
#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/world/Screen.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

// Splits the ray into two output references, so that a script receives origin and direction as two
// vectors and needs no ray type.
void ScreenPointToRay(const Camera& camera, Vec2 screen, Vec3& origin, Vec3& direction) {
    const Ray ray = camera.ScreenPointToRay(screen);
    origin = ray.origin;
    direction = ray.direction;
}

// Reads the screen and wraps the result in a new texture on every call. A script that captures
// each frame therefore makes one texture each frame and should keep only those it needs.
Texture2D& CaptureScreen() {
    return Create<Texture2D>(Graphics::ReadScreen());
}

/// Reaches a field of one of the records that exist once.
template <auto Member>
struct Setting;

// Takes a member pointer apart into its record, its value type and the member itself, so a caller
// writes only the pointer. Setting<&RenderSettings::fog>, for example, finds RenderSettings as
// Record and the type of fog as Value. The general template has no body, so an argument that is
// not a member pointer fails to compile.
template <class Record, class Value, Value Record::*Member>
struct Setting<Member> {
    // Returns a copy of the field. Changing the copy leaves the record as it was until the value
    // is assigned back through Set.
    static Value Get() { return Record::Get().*Member; }
    // Writes straight into the record, with no range check and no notice to other code.
    static void Set(Value value) { Record::Get().*Member = value; }
};

// Registers one field as a readable and writable static property. Member is given by the caller
// and Record is deduced from the builder. Setting works out its own record from Member, so the
// caller has to pass a field of the same record as the builder's, or the property would land on
// the wrong class.
template <auto Member, class Record>
void AddSetting(binding::ClassBuilder<Record>& record, std::string_view name) {
    // The word template is needed because the builder's type depends on Record; without it the
    // compiler would read the angle bracket as a less-than sign.
    record.template StaticProperty<&Setting<Member>::Get, &Setting<Member>::Set>(name);
}

void ExportSettings(binding::Exports& lua) {
    // The builder is kept in a variable because AddSetting takes it by reference and returns
    // nothing, so the chain cannot run on through it. Each AddSetting is followed by a Describe on
    // the same variable, and moving one without the other would attach the text to a different
    // setting.
    auto render = lua.Class<RenderSettings>("Engine.RenderSettings")
                      .DescribeClass("The scene's fog, ambient light and sky, for every camera.");
    AddSetting<&RenderSettings::fog>(render, "fog");
    render.Describe("Whether fog is drawn.");
    // The mode decides which of the following numbers count: the density for modes 2 and 3, the
    // start and end distances for mode 1.
    AddSetting<&RenderSettings::fogMode>(render, "fogMode");
    render.Describe("How fog thickens with distance: 1 linear, 2 exponential, 3 exponential squared.");
    AddSetting<&RenderSettings::fogColor>(render, "fogColor");
    render.Describe("The colour of the fog.");
    AddSetting<&RenderSettings::fogDensity>(render, "fogDensity");
    render.Describe("How thick the exponential fogs are.");
    AddSetting<&RenderSettings::fogStartDistance>(render, "fogStartDistance");
    render.Describe("Where linear fog begins.");
    AddSetting<&RenderSettings::fogEndDistance>(render, "fogEndDistance");
    render.Describe("Where linear fog is whole.");
    // The listed numbers skip 2, so scripts should not count through the modes.
    AddSetting<&RenderSettings::ambientMode>(render, "ambientMode");
    render.Describe("How ambient light is given: 0 sky, 1 three colours, 3 flat, 4 custom.");
    AddSetting<&RenderSettings::ambientSkyColor>(render, "ambientSkyColor");
    render.Describe("The ambient light from above, and from every side in the modes other than three colours.");
    AddSetting<&RenderSettings::ambientEquatorColor>(render, "ambientEquatorColor");
    render.Describe("The ambient light from the sides, in the three-colour mode.");
    AddSetting<&RenderSettings::ambientGroundColor>(render, "ambientGroundColor");
    render.Describe("The ambient light from below, in the three-colour mode.");
    AddSetting<&RenderSettings::ambientIntensity>(render, "ambientIntensity");
    render.Describe("How strong ambient light is.");
    AddSetting<&RenderSettings::skyMaterial>(render, "skyMaterial");
    render.Describe("The material drawn around the eye, behind everything else, or nil.");

    auto quality =
        lua.Class<QualitySettings>("Engine.QualitySettings").DescribeClass("Settings that trade looks for speed.");
    AddSetting<&QualitySettings::lodBias>(quality, "lodBias");
    quality.Describe("Above 1, level-of-detail groups keep their finer levels further away.");
    AddSetting<&QualitySettings::shadowDistance>(quality, "shadowDistance");
    quality.Describe("How far shadows reach, kept for the game; the engine draws none.");
    AddSetting<&QualitySettings::shadowMaskMode>(quality, "shadowMaskMode");
    quality.Describe("Kept for the game: 0 shadow mask, 1 distance shadow mask.");

    // Uses only Setting's getter, which keeps the counters read-only. The draws are a running
    // total: 1200 before a step and 1260 after it means 60 draw calls. The gpuObjects count is of
    // what lives now, so it can fall as well as rise.
    lua.Class<RenderStats>("Engine.RenderStats")
        .DescribeClass("Counts of the drawing since the process began, to measure by their differences.")
        .StaticProperty<&Setting<&RenderStats::draws>::Get>("draws")
        .Describe("Draw calls made so far.")
        .StaticProperty<&Setting<&RenderStats::gpuObjects>::Get>("gpuObjects")
        .Describe("Textures, buffers and shaders that live on the graphics device now.");
}

void ExportPostProcessing(binding::Exports& lua) {
    // The profile and the resources are registered without members. Scripts can hold them and
    // assign a profile to a volume, but not look inside.
    lua.Class<PostProcessProfile, Asset>("Engine.PostProcessProfile")
        .DescribeClass("A set of image effects and their settings, for a volume to apply.");
    lua.Class<PostProcessResources, Asset>("Engine.PostProcessResources")
        .DescribeClass("The shaders and textures that the image effects use.");

    // Every member is a plain field, so assignments run no setter. Where two volumes with
    // priorities 1 and 5 overlap, the one with 5 wins.
    lua.Class<PostProcessVolume, Component>("Engine.PostProcessVolume")
        .DescribeClass("Applies a profile's image effects to the cameras inside it, or everywhere.")
        .Field<&PostProcessVolume::isGlobal>("isGlobal")
        .Describe("Whether it applies everywhere, not only inside its colliders.")
        .Field<&PostProcessVolume::weight>("weight")
        .Describe("How much of its effect applies, from 0 to 1.")
        .Field<&PostProcessVolume::priority>("priority")
        .Describe("Which of overlapping volumes wins: the higher.")
        .Field<&PostProcessVolume::profile>("profile")
        .Describe("The effects that it applies.");

    // Works with the volumes above: volumeLayer says which layers' volumes are considered, and the
    // position of volumeTrigger decides which of those the camera is in.
    lua.Class<PostProcessLayer, Component>("Engine.PostProcessLayer")
        .DescribeClass("Runs the image effects of the volumes on its camera's picture.")
        .Field<&PostProcessLayer::volumeTrigger>("volumeTrigger")
        .Describe("The transform whose position picks the volumes; the camera's own if nil.")
        .Field<&PostProcessLayer::volumeLayer>("volumeLayer")
        .Describe("The layers whose volumes it takes.");
}

} // namespace

void ExportCameras(binding::Exports& lua) {
    // Pixel size and aspect have no setters, since they follow from the target. The orthographic
    // size is half the height: 5 shows 10 units from bottom to top, and on a 1920 by 1080 target,
    // with an aspect of about 1.78, some 17.8 across. In cullingMask each layer is a bit, so bits
    // 0 and 5 together give 1 + 32 = 33. World, viewport and screen points share one z, the
    // distance in front, so a result of WorldToScreenPoint can be given to ScreenToWorldPoint.
    lua.Class<Camera, Component>("Engine.Camera")
        .DescribeClass("Draws the layers it sees to the screen or a texture, in the order of its depth.")
        .StaticProperty<&Camera::GetMain>("main")
        .Describe("The first running camera whose object has the tag \"MainCamera\", or nil.")
        .Property<&Camera::GetFieldOfView, &Camera::SetFieldOfView>("fieldOfView")
        .Describe("The vertical angle of view in degrees, of a perspective camera.")
        .Property<&Camera::GetNearClipPlane, &Camera::SetNearClipPlane>("nearClipPlane")
        .Describe("The nearest distance that it draws.")
        .Property<&Camera::GetFarClipPlane, &Camera::SetFarClipPlane>("farClipPlane")
        .Describe("The furthest distance that it draws.")
        .Property<&Camera::IsOrthographic, &Camera::SetOrthographic>("orthographic")
        .Describe("Whether it draws without perspective.")
        .Property<&Camera::GetOrthographicSize, &Camera::SetOrthographicSize>("orthographicSize")
        .Describe("Half the height of the view in world units, of an orthographic camera.")
        .Property<&Camera::GetDepth, &Camera::SetDepth>("depth")
        .Describe("Its place in the drawing order: the lower draws first.")
        .Property<&Camera::GetClearFlags, &Camera::SetClearFlags>("clearFlags")
        .Describe("What it clears before drawing: a value of Engine.ClearFlags.")
        .Property<&Camera::GetBackgroundColor, &Camera::SetBackgroundColor>("backgroundColor")
        .Describe("The colour that it clears to.")
        .Property<&Camera::GetCullingMask, &Camera::SetCullingMask>("cullingMask")
        .Describe("The layers that it draws, one bit each.")
        .Property<&Camera::GetLayerCullDistances, &Camera::SetLayerCullDistances>("layerCullDistances")
        .Describe("How far each of the 32 layers is seen; 0 is the far plane.")
        .Property<&Camera::IsLayerCullSpherical, &Camera::SetLayerCullSpherical>("layerCullSpherical")
        .Describe("Whether those distances are measured from the eye rather than along the view.")
        .Property<&Camera::IsHdrAllowed, &Camera::SetHdrAllowed>("allowHdr")
        .Describe("Whether image effects get their source in the HDR format.")
        .Property<&Camera::HasDepthTexture, &Camera::SetDepthTexture>("depthTexture")
        .Describe("Whether the depth of the opaque draws is given to shaders; the target needs a depth buffer.")
        .Property<&Camera::GetTargetTexture, &Camera::SetTargetTexture>("targetTexture")
        .Describe("The texture that it draws to, or nil for the screen.")
        .Property<&Camera::GetPixelWidth>("pixelWidth")
        .Describe("The width of what it draws to, in pixels.")
        .Property<&Camera::GetPixelHeight>("pixelHeight")
        .Describe("The height of what it draws to, in pixels.")
        .Property<&Camera::GetAspect>("aspect")
        .Describe("Its width divided by its height.")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Describe(
            "A point of the world seen from the camera: x and y from 0 to 1 across the view, z the distance in front.",
            "point")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Describe("A point of the world seen from the camera: x and y in pixels, z the distance in front.", "point")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Describe("The point of the world at pixels x and y of the screen and distance z in front of the camera.",
                  "point")
        .Method<&ScreenPointToRay>("ScreenPointToRay")
        .Describe("The ray from the camera through a pixel of the screen: its origin and its direction.", "screenPoint")
        .Method<&Camera::CopyFrom>("CopyFrom")
        .Describe("Takes another camera's settings, target, position, rotation and layer.", "other")
        .Method<&Camera::Render>("Render")
        .Describe("Draws now, running or not.");

    // These are the values for the camera's clearFlags. The numbers come from the enum, so scripts
    // should use the names. A camera meant to draw over another needs a higher depth and Depth or
    // Nothing here, or it would wipe the earlier picture.
    lua.Class<ClearFlags>("Engine.ClearFlags")
        .DescribeClass("What a camera clears before it draws.")
        .Constant("Sky", ClearFlags::Sky)
        .Describe("Clears to the sky.")
        .Constant("SolidColor", ClearFlags::SolidColor)
        .Describe("Clears to the background colour.")
        .Constant("Depth", ClearFlags::Depth)
        .Describe("Clears only the depth, drawing over what is there.")
        .Constant("Nothing", ClearFlags::Nothing)
        .Describe("Clears nothing.");

    // Concerns the camera on its object, while the skyMaterial of RenderSettings is for every
    // camera.
    lua.Class<Skybox, Component>("Engine.Skybox")
        .DescribeClass("Gives its camera a sky of its own.")
        .Property<&Skybox::GetMaterial, &Skybox::SetMaterial>("material")
        .Describe("The material of the sky.");

    // The direction comes from the object's forward axis, so a script aims the light by turning
    // the object; there is no range or position to set.
    lua.Class<Light, Component>("Engine.Light")
        .DescribeClass("A light from infinitely far away, shining along its object's forward axis.")
        .Property<&Light::GetColor, &Light::SetColor>("color")
        .Describe("The light's colour.")
        .Property<&Light::GetIntensity, &Light::SetIntensity>("intensity")
        .Describe("How bright it is.")
        .Property<&Light::GetShadows, &Light::SetShadows>("shadows")
        .Describe("The kind of shadows, kept for the game; the engine draws none: 0 none, 1 hard, 2 soft.")
        .Property<&Light::GetShadowStrength, &Light::SetShadowStrength>("shadowStrength")
        .Describe("How dark its shadows are, from 0 to 1, kept for the game.");

    // Adds a function to Screen instead of opening a class, which is why no name or class
    // description is given.
    lua.Extend<Screen>().Static<&CaptureScreen>("Capture").Describe(
        "What the screen shows now, as a new texture; black without a display.");

    ExportSettings(lua);
    ExportPostProcessing(lua);
}

} // namespace vantor
