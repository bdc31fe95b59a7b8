/*
 * Gives a group of materials one shared reflection, taken at the height of the nearest visible
 * object. Init or AddMaterial records the materials with the textures they had, and each late
 * update points them at the mirror's texture and renders it. The recorded textures have to be put
 * back before the list is rebuilt, or the mirror's own texture would be recorded as an initial
 * one.
 */
#include "rendering/reflection/ReflectionFx.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/quality/CameraInvestCull.h"
#include "rendering/reflection/MirrorRender.h"

namespace vantor {

using namespace engine;

// Takes effect with the next Init, which copies this list into the one that rendering uses.
void ReflectionFx::AddReflectionObj(Transform* object) {
    mReflectiveObjectList.emplace_back(object);
}

void ReflectionFx::Init() {
    // An empty list changes nothing, so a material given through AddMaterial stays in use.
    if (mReflectiveObjectList.empty())
        return;
    RestoreTextures();
    mReflectiveMaterials.clear();
    mReflectiveObjects = mReflectiveObjectList;
    for (const Ref<Transform>& object : mReflectiveObjects)
        if (Renderer* renderer = object ? object->GetComponent<Renderer>() : nullptr)
            for (const Ref<Material>& material : renderer->GetOwnMaterials())
                if (material)
                    TakeOver(*material);
}

// Replaces all recorded materials with this one. The objects stay as Init left them, and one of
// them must still be visible for anything to be rendered.
void ReflectionFx::AddMaterial(Material& material) {
    RestoreTextures();
    mReflectiveMaterials.clear();
    TakeOver(material);
}

void ReflectionFx::ListFields(FieldVisitor& fields) {
    fields("reflectiveObjectList", mReflectiveObjectList);
    fields("highQuality", mHighQuality);
    fields("clearColor", ClearColor);
    fields("reflectionSampler", mReflectionSampler);
    fields("clipPlaneOffset", ClipPlaneOffset);
}

void ReflectionFx::OnLateUpdate() {
    // Without a main camera or a visible object the frame is skipped, and the materials keep the
    // textures they have.
    const Camera* viewer = Camera::GetMain();
    const Transform* surface = viewer ? FindNearestVisible(viewer->GetTransform().GetPosition()) : nullptr;
    if (!surface)
        return;
    Camera& mirror = PrepareCamera(*viewer);
    // Every time, since disabling or another Init puts the initial textures back.
    for (const ReflectiveMaterial& entry : mReflectiveMaterials)
        if (entry.material)
            entry.material->SetTexture(mReflectionSampler, mirror.GetTargetTexture());
    // The plane is always level: only the object's position counts, not its rotation. Materials of
    // objects at other heights show this same image.
    RenderMirrored(mirror, *viewer, surface->GetPosition() + kUp * ClipPlaneOffset, kUp);
}

void ReflectionFx::OnDestroy() {
    DestroyNow(mTexture);
    if (mReflectionCamera)
        DestroyNow(mReflectionCamera->GetSceneObject());
}

void ReflectionFx::TakeOver(Material& material) {
    // A material that several renderers share is recorded once.
    if (std::none_of(mReflectiveMaterials.begin(), mReflectiveMaterials.end(),
                     [&](const ReflectiveMaterial& entry) { return entry.material.Get() == &material; }))
        mReflectiveMaterials.push_back({material, material.GetTexture(mReflectionSampler)});
}

void ReflectionFx::RestoreTextures() {
    for (const ReflectiveMaterial& entry : mReflectiveMaterials)
        if (entry.material)
            entry.material->SetTexture(mReflectionSampler, entry.initialTexture.Get());
}

// Distance is measured to the object's position, not to its bounds. On a tie the earlier object
// wins, and the result is null if none is visible.
const Transform* ReflectionFx::FindNearestVisible(const Vec3& eye) const {
    const Transform* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& object : mReflectiveObjects) {
        const Renderer* renderer = object ? object->GetComponent<Renderer>() : nullptr;
        if (!renderer || !renderer->IsVisible())
            continue;
        if (const float distance = glm::distance(object->GetPosition(), eye); distance < least) {
            least = distance;
            nearest = object.Get();
        }
    }
    return nearest;
}

Camera& ReflectionFx::PrepareCamera(const Camera& viewer) {
    if (!mReflectionCamera) {
        // The name takes in the first viewer only; later viewers use the same camera while it
        // exists.
        const std::string name = GetName() + "Reflection" + viewer.GetName();
        SceneObject* found = SceneObject::Find(name);
        SceneObject& object = found ? *found : SceneObject::Create(name);
        // It sets the culling to inverted rather than toggling it, so it does not cancel the flip
        // that RenderMirrored makes from the normal state.
        object.GetOrAddComponent<CameraInvestCull>();
        mReflectionCamera = object.GetOrAddComponent<Camera>();
        mReflectionCamera->SetEnabled(false);
        mReflectionCamera->SetCullingMask(kAllLayers);
    }
    Camera& mirror = *mReflectionCamera;
    // A camera found by name may already have a texture, which is then used as it is. Otherwise
    // mTexture is made once, at the size this viewer has now.
    if (!mirror.GetTargetTexture()) {
        if (!mTexture)
            mTexture = CreateHidden<RenderTexture>(viewer.GetPixelWidth(), viewer.GetPixelHeight(), 16);
        mirror.SetTargetTexture(mTexture.Get());
    }
    mirror.SetDepthTexture(false);
    mirror.SetClearFlags(ClearFlags::SolidColor);
    mirror.SetBackgroundColor(ClearColor);
    return mirror;
}

} // namespace vantor
