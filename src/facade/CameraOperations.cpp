/*
 * Gives scripts the camera's conversions between screen, world and interface, and the switches for
 * effects that sit beside a camera. The conversions return their results through reference
 * parameters, filled by Unpack. The effect functions work from a transform: they look up a
 * component on its object, add it where that makes sense, and then set or switch it. Enable
 * reaches the object alone and EnableIn the whole subtree, and the post-processing switches are
 * built from these two. ExportCameraOperations binds it all to Camera, Transform, SceneObject and
 * PhysicsRaycaster.
 */
#include "facade/CameraOperations.h"

#include "binding/Exports.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcess.h"
#include "engine/world/Screen.h"
#include "facade/Forwarding.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/PostEffector.h"
#include "rendering/lighting/DepthCameraHelper.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/quality/UICamera3D.h"
#include "rendering/reflection/Reflection.h"
#include "rendering/weather/Weather.h"
#include "resources/assets/AssetManager.h"
#include "scene/camera/CameraFollow.h"

namespace vantor {

using namespace engine;

namespace {

// SetEnabled is a member of Component, so its address doesn't tell which component is meant; T
// names it. Lookup::Own keeps the search to the object itself.
template <class T>
constexpr auto Enable = Forward<Transform, &Component::SetEnabled, Lookup::Own, T>;

template <class T>
void EnableIn(Transform& self, bool enabled) {
    // Search::All includes inactive objects, so the setting is already in place when they are
    // switched on.
    WithEach<T>(self, Search::All, [&](T& component) { component.SetEnabled(enabled); });
}

} // namespace

namespace CameraExtensions {

void ScreenToWorldPos(Camera& self, float x, float y, float& worldX, float& worldY) {
    // The third coordinate is the distance from the camera, here that of the near plane. The z of
    // the result is dropped.
    Unpack(self.ScreenToWorldPoint({x, y, self.GetNearClipPlane()}), worldX, worldY);
}

void WorldToScreenPos(Camera& self, float x, float y, float z, float& screenX, float& screenY) {
    // Only x and y are handed back; the depth that comes with them is dropped.
    Unpack(self.WorldToScreenPoint({x, y, z}), screenX, screenY);
}

void ScreenToUIPos(Camera& self, RectTransform& rect, float x, float y, float& localX, float& localY) {
    // A miss gives zeros, which is also the answer for a hit on the origin of the rectangle's own
    // space.
    Unpack(rect.ScreenToLocal({x, y}, &self).value_or(Vec2()), localX, localY);
}

// The camera is not used; the parameter is there so that this can be a method of Camera. Passing
// null makes the test take the point as overlay canvas coordinates.
bool IsTouchInsideUI(Camera&, RectTransform& rect, float x, float y) {
    return rect.ContainsScreenPoint({x, y}, nullptr);
}

void CameraToWorldDir2D(Camera& self, float x, float z, float& worldX, float& worldZ) {
    // The push is turned by the camera's full rotation, tilt included, so part of it may point up
    // or down. That part is dropped and the rest is stretched back to length 1.
    const Vec3 push = self.GetTransform().GetRotation() * Vec3(x, 0, z);
    // With the camera tilted 60 degrees down and a push of (0, 1), the ground part is 0.5 long,
    // and dividing by it gives (0, 1) again. The threshold below scales with the push, so a faint
    // push still gets a full direction. A push of zero fails the strict comparison, so there is no
    // division by zero.
    const float length = std::hypot(push.x, push.z);
    // Looking straight up or down, the push has no direction along the ground, or only what rounding leaves of it.
    Unpack(length > 1e-5f * std::hypot(x, z) ? Vec2(push.x, push.z) / length : Vec2(), worldX, worldZ);
}

float GetSceneUIDistance(Camera& self, float scale) {
    // Half the plane's height over the tangent of half the view angle. For a screen 1080 pixels
    // high, a scale of 0.01 and a field of view of 60 degrees, that is 5.4 / 0.577, or about 9.35.
    // The angle is in degrees, hence the conversion.
    return static_cast<float>(Screen::GetHeight()) * scale * 0.5f / std::tan(self.GetFieldOfView() * 0.5f * kDegToRad);
}

} // namespace CameraExtensions

namespace TransformExtensions {

// Adds an effector only where there is a camera. Elsewhere it returns one that happens to be
// there, or else null, so callers must check the result.
PostEffector* EnablePostEffect(Transform& self) {
    return LookUp<Camera>(self) ? LookUp<PostEffector, Lookup::GetOrAdd>(self) : LookUp<PostEffector>(self);
}

void DisablePostEffect(Transform& self) {
    With<PostEffector>(self, [](PostEffector& effector) { Destroy(effector); });
}

void AddCameraGlobalFog(Transform& self) {
    // Called for its side effect: the lookup adds the component if it is missing, and the result
    // isn't needed. A second call finds the first one and adds nothing.
    LookUp<MokriGlobalFog, Lookup::GetOrAdd>(self);
}

void AddUICamera3D(Transform& self) {
    LookUp<UICamera3D, Lookup::GetOrAdd>(self);
}

void RemoveUICamera3D(Transform& self) {
    With<UICamera3D>(self, [](UICamera3D& component) { Destroy(component); });
}

// Level 1 is the only one that switches things on; 0, 2 and 3 all switch them off. Only components
// on the object itself are reached, and none are added.
void SetCameraQuality(Transform& self, int level) {
    EnablePostProcess(self, level == 1);
    Enable<Weather>(self, level == 1);
}

void SetCameraTarget(Transform& self, Transform& root) {
    // The camera must be on root itself, not below it. If there is none, null is passed on to the
    // reflection.
    Forward<Transform, &Reflection::SetTargetCamera>(self, LookUp<Camera>(root));
}

// Puts volume and layer on the same object. The layer's mask is made from the object's layer as it
// is now, so it takes in the new volume; moving the object to another layer later does not update
// the mask.
void AddPostProcess(Transform& self, std::string_view bundle, std::string_view asset) {
    AdddPostProcessVolume(self, bundle, asset);
    AdddPostProcessLayer(self, MaskOf(self.GetSceneObject().GetLayer()));
}

void AdddPostProcessVolume(Transform& self, std::string_view bundle, std::string_view asset) {
    // An existing volume is reused and all four settings are overwritten, so a second call
    // replaces the profile and does not stack another volume on top.
    With<PostProcessVolume, Lookup::GetOrAdd>(self, [&](PostProcessVolume& volume) {
        // A global volume applies everywhere, so it needs no collider to mark out its reach.
        volume.isGlobal = true;
        volume.weight = 1;
        volume.priority = 0;
        volume.profile = AssetManager::Instance().GetAssetObjWithType<PostProcessProfile>(bundle, asset);
    });
}

void AdddPostProcessLayer(Transform& self, LayerMask layerMask) {
    // Reused in the same way: a second call replaces the mask and does not add to it.
    With<PostProcessLayer, Lookup::GetOrAdd>(self, [&](PostProcessLayer& layer) {
        layer.resources =
            AssetManager::Instance().GetAssetObjWithType<PostProcessResources>("default.ab", "PostProcessResources");
        // Volumes that are not global are blended by the trigger's position, so they follow this
        // object.
        layer.volumeTrigger = self;
        layer.volumeLayer = layerMask;
    });
}

// Switches what is on the object itself and adds nothing; AddPostProcess has to come first for
// there to be something to switch.
void EnablePostProcess(Transform& self, bool enabled) {
    Enable<PostProcessVolume>(self, enabled);
    Enable<PostProcessLayer>(self, enabled);
}

// Unlike EnablePostProcess, this goes through the whole subtree.
void EnablePostProcessIn(Transform& self, bool enabled) {
    EnableIn<PostProcessVolume>(self, enabled);
    EnableIn<PostProcessLayer>(self, enabled);
}

// Leaves the layers as they are, so they go on taking in volumes from outside this subtree.
void EnablePostProcessVolumesIn(Transform& self, bool enabled) {
    EnableIn<PostProcessVolume>(self, enabled);
}

} // namespace TransformExtensions

void PhysicsRaycasterExtensions::SetMask(PhysicsRaycaster& self, LayerMask mask) {
    // Replaces the whole mask, so layers that are to stay reachable must be in the new one.
    self.EventMask = mask;
}

// The using directives bring in both sets of functions, so the tables below can name them without
// their namespaces.
void ExportCameraOperations(binding::Exports& lua) {
    using namespace CameraExtensions;
    using namespace TransformExtensions;

    // The reference parameters of the conversions are results, so the argument lists here name
    // only what the script passes in.
    lua.Extend<Camera>()
        .Method<&ScreenToWorldPos>("ScreenToWorldPos")
        .Describe("The world's x and y of a screen point on the camera's near plane.", "x, y")
        .Method<&WorldToScreenPos>("WorldToScreenPos")
        .Describe("The screen's x and y in pixels of a point of the world.", "x, y, z")
        .Method<&ScreenToUIPos>("ScreenToUIPos")
        .Describe(
            "The point of a rectangle's own space under a screen point, or zeros if it misses the rectangle's plane.",
            "rect, x, y")
        .Method<&CameraToWorldDir2D>("CameraToWorldDir2D")
        .Describe("Turns a stick's sideways and forward push into a unit direction on the ground, as the camera looks; "
                  "zeros for none.",
                  "x, z")
        .Method<&IsTouchInsideUI>("IsTouchInsideUI")
        .Describe("Whether a screen point is inside a rectangle, taken to be on an overlay canvas.", "rect, x, y")
        .Method<&GetSceneUIDistance>("GetSceneUIDistance")
        .Describe("How far in front of the camera an interface plane of that scale fills the screen's height.",
                  "scale");

    // Some entries forward straight to a component's method and have no function of their own
    // above. SetGlobalGICamera names GlobalGIConfig for the same reason that Enable names T:
    // SetCamera belongs to CmdBehaviour. SetCameraTarget binds two functions under one name, one
    // taking a camera and the other a transform whose object holds one.
    lua.Extend<Transform>()
        .Method<&EnablePostEffect>("EnablePostEffect")
        .Describe("The image effects of a camera's object, added if there are none; nil beside no camera.")
        .Method<&DisablePostEffect>("DisablePostEffect")
        .Describe("Removes the image effects of the object.")
        .Method<&AddCameraGlobalFog>("AddCameraGlobalFog")
        .Describe("Adds height fog to the camera's object, if it has none.")
        .Method<Forward<Transform, &CmdBehaviour::SetCamera, Lookup::Own, GlobalGIConfig>>("SetGlobalGICamera")
        .Describe("Binds the object's global light state to a camera, the main one for nil.", "camera")
        .Method<&SetCameraQuality>("SetCameraQuality")
        .Describe("Switches post-processing and weather on at level 1, off at any other.", "level")
        .Method<&AddUICamera3D>("AddUICamera3D")
        .Describe("Makes the camera draw models in the interface, if it does not already.")
        .Method<&RemoveUICamera3D>("RemoveUICamera3D")
        .Describe("Stops the camera drawing models in the interface.")
        .Method<Forward<Transform, &CameraFollow::Swipe>>("OnCameraSwipe")
        .Describe("Turns the following camera of the object by a swipe.", "x, y")
        .Method<Forward<Transform, &Reflection::SetTargetCamera>, &SetCameraTarget>("SetCameraTarget")
        .Describe("Has the object's reflection mirror a camera, or the camera on another object.", "camera | root")
        .Method<&AddPostProcess>("AddPostProcess")
        .Describe("Adds a global volume with a loaded profile, and a layer that listens to the object's own layer.",
                  "bundle, asset")
        .Method<&AdddPostProcessVolume>("AdddPostProcessVolume")
        .Describe("Adds a global volume with a loaded profile to the object.", "bundle, asset")
        .Method<&AdddPostProcessLayer>("AdddPostProcessLayer")
        .Describe("Adds a post-processing layer that takes the volumes on the layers of a mask.", "layerMask")
        .Method<&EnablePostProcess>("EnablePostProcess")
        .Describe("Switches the object's post-processing volume and layer on or off.", "enabled")
        .Method<Enable<PostProcessVolume>>("EnablePostProcessVolume")
        .Describe("Switches the object's post-processing volume on or off.", "enabled")
        .Method<Enable<PostProcessLayer>>("EnablePostProcessLayer")
        .Describe("Switches the object's post-processing layer on or off.", "enabled")
        .Method<&EnablePostProcessIn>("EnablePostProcessIn")
        .Describe("Switches the post-processing volumes and layers of the whole subtree on or off, inactive ones too.",
                  "enabled")
        .Method<&EnablePostProcessVolumesIn>("EnablePostProcessVolumesIn")
        .Describe("Switches the post-processing volumes of the whole subtree on or off, inactive ones too.", "enabled");

    // These two extend SceneObject, so scripts call them on the object and not on its transform.
    lua.Extend<SceneObject>()
        .Method<Forward<SceneObject, &DepthCameraHelper::SetLight>>("SetDepthCameraLight")
        .Describe("Has the object's depth camera look along a light as it points now; nil is ignored.", "light")
        .Method<Forward<SceneObject, &DepthCameraHelper::SetFollowObj>>("SetDepthCameraFollowObj")
        .Describe("Gives the object's depth camera the object to follow; without one it renders nothing.", "object");

    lua.Extend<PhysicsRaycaster>().Method<&PhysicsRaycasterExtensions::SetMask>("SetMask").Describe(
        "Sets the layers that the raycaster's events reach.", "layerMask");
}

} // namespace vantor
