/*
 * Chooses the water shader's variant in every update and renders reflections on demand, when a
 * camera is about to draw the surface. The first draw by a camera prepares the shared mirror
 * camera and renders; OnLateUpdate empties the list of served cameras, so that each is served
 * again. sIsReflecting spans that nested render and keeps other waters from answering it.
 */
#include "rendering/reflection/OrvikWaterFunction.h"

#include "base/ScopeExit.h"
#include "core/GameConst.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Skybox.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/reflection/MirrorRender.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

namespace {

/// Shared by all waters: one that shows in another's reflection must not start a reflection of its own.
bool sIsReflecting = false;

// Reuses the root and the child of that name if they exist and makes whichever is absent, so
// asking twice yields the same camera.
Camera& FindOrMakeCamera(const std::string& name) {
    constexpr const char* kRootName = "WaterReflectCameraRoot";
    SceneObject* foundRoot = SceneObject::Find(kRootName);
    Transform& root = (foundRoot ? *foundRoot : SceneObject::Create(kRootName)).GetTransform();
    const Transform* found = root.Find(name);
    return (found ? found->GetSceneObject() : SceneObject::Create(name, &root)).GetOrAddComponent<Camera>();
}

} // namespace

void OrvikWaterFunction::ListFields(FieldVisitor& fields) {
    fields("m_matWaterShare", mMatWaterShare);
    fields("_WaterQuality", WaterQuality);
    fields("_EdgeBlend", EdgeBlend);
    fields("_SpecularLightDir", SpecularLightDir);
    fields("_ReflectionMask", ReflectionMask);
    fields("_ReflectSkybox", ReflectSkybox);
    fields("_ReflectTextureSize", ReflectTextureSize);
    fields("_ReflectionCameraClearColor", ReflectionCameraClearColor);
    fields("m_strReflectionTexName", mReflectionTexName);
    fields("_ReflectionPlaneOffset", ReflectionPlaneOffset);
    fields("_EnableGerstner", EnableGerstner);
}

void OrvikWaterFunction::SetParams() {
    // Low gives 201, Medium 301, Good 401 and High 501. The clamp keeps a number outside the
    // enumeration within these.
    if (mMatWaterShare && mMatWaterShare->GetShader())
        mMatWaterShare->GetShader()->SetMaximumLod(201 + 100 * Clamp(static_cast<int>(WaterQuality), 0, 3));
    // Overwrites the field itself, because OnWillRender reads it to decide on the depth texture.
    // Where depth textures are unsupported it stays false.
    EdgeBlend = EdgeBlend && Graphics::Supports(TextureFormat::Depth);

    const ShaderIds& ids = ShaderIds::Get();
    // Sets both keywords of a pair, so that the shader never sees both or neither. Medium quality,
    // for instance, turns waterSimple on and waterReflective off.
    const auto choose = [](bool on, PropertyKey whenOn, PropertyKey whenOff) {
        ShaderGlobals::Get().keywords.Set(whenOn, on);
        ShaderGlobals::Get().keywords.Set(whenOff, !on);
    };
    choose(WaterQuality >= QUALITY::Good, ids.waterReflective, ids.waterSimple);
    choose(EdgeBlend, ids.waterEdgeBlendOn, ids.waterEdgeBlendOff);
    choose(EnableGerstner, ids.waterDisplacementOn, ids.waterDisplacementOff);
}

void OrvikWaterFunction::OnCreate() {
    // A material that was already assigned takes precedence over the renderer's.
    if (const Renderer* renderer = GetComponent<Renderer>(); renderer && !mMatWaterShare)
        mMatWaterShare = renderer->GetSharedMaterial();
    GetSceneObject().SetLayer(GameConst::WaterMask);
}

void OrvikWaterFunction::OnUpdate() {
    if (!mMatWaterShare)
        return;
    SetParams();
    if (SpecularLightDir)
        mMatWaterShare->SetVector(ShaderIds::Get().worldLightDir, {SpecularLightDir->GetForward(), 0});
}

void OrvikWaterFunction::OnWillRender(Camera& camera) {
    // Comes before the depth setting too, so the mirror's camera keeps its depth texture off, as
    // PrepareCamera left it.
    if (sIsReflecting)
        return;
    camera.SetDepthTexture(EdgeBlend);
    if (WaterQuality < QUALITY::Good)
        return;
    // One mirror camera and one texture serve all viewers, so the image is rendered anew for each,
    // just before that viewer draws the water. Further draws by the same camera reuse it.
    if (std::find(mServedCameras.begin(), mServedCameras.end(), camera.GetHandle()) == mServedCameras.end()) {
        mServedCameras.push_back(camera.GetHandle());
        PrepareCamera(camera);
        if (!mMatWaterShare || mMatWaterShare->HasProperty(mReflectionTexName))
            RenderReflection(camera);
    }
    // Repeated on every draw, since another water with the same material may have put its own
    // texture there.
    if (mReflectionCamera && mMatWaterShare)
        mMatWaterShare->SetTexture(mReflectionTexName, mReflectionCamera->GetTargetTexture());
}

void OrvikWaterFunction::OnDestroy() {
    RenderTexture* texture = mBorrowedTexture.Get();
    if (!texture)
        return;
    // The pool may lend it to anybody next.
    if (mReflectionCamera)
        mReflectionCamera->SetTargetTexture(nullptr);
    // Cleared only if it is still this water's texture, as another water may share the material.
    if (mMatWaterShare && mMatWaterShare->GetTexture(mReflectionTexName) == texture)
        mMatWaterShare->SetTexture(mReflectionTexName, nullptr);
    RenderTexture::ReleaseTemporary(texture);
}

void OrvikWaterFunction::PrepareCamera(const Camera& viewer) {
    if (!mReflectionCamera) {
        mReflectionCamera = FindOrMakeCamera("WRC_" + GetName() + "_" + viewer.GetName());
        mReflectionCamera->SetEnabled(false);
        mReflectionCamera->SetHdrAllowed(false);
        mReflectionCamera->SetDepthTexture(false);
    }
    // Either an earlier call set it or the camera was found with one. In the second case nothing
    // is borrowed, and OnDestroy leaves that texture alone.
    if (mReflectionCamera->GetTargetTexture())
        return;
    // With a size of 0, a view of 1920 by 1080 gets 960 by 540; a size of 512 gives a square of
    // 512.
    const auto side = [&](int size) { return ReflectTextureSize > 0 ? ReflectTextureSize : std::max(size / 2, 1); };
    if (!mBorrowedTexture)
        mBorrowedTexture = RenderTexture::GetTemporary(side(viewer.GetPixelWidth()), side(viewer.GetPixelHeight()), 24);
    mReflectionCamera->SetTargetTexture(mBorrowedTexture.Get());
}

void OrvikWaterFunction::RenderReflection(const Camera& viewer) {
    Camera& mirror = *mReflectionCamera;
    mirror.SetCullingMask(ReflectionMask & ~MaskOf(GameConst::WaterMask));
    mirror.SetBackgroundColor(ReflectionCameraClearColor);
    mirror.SetClearFlags(ReflectSkybox ? ClearFlags::Sky : ClearFlags::SolidColor);
    if (const Skybox* sky = viewer.GetComponent<Skybox>(); sky && ReflectSkybox)
        mirror.GetSceneObject().GetOrAddComponent<Skybox>().SetMaterial(sky->GetMaterial());
    if (mirror.IsOrthographic())
        return;

    sIsReflecting = true;
    // Resets the flag however the render ends. If it stayed set, no water would reflect again.
    const ScopeExit done([] { sIsReflecting = false; });
    const Vec3 up = GetTransform().GetUp();
    RenderMirrored(mirror, viewer, GetTransform().GetPosition() + up * ReflectionPlaneOffset, up);
}

} // namespace vantor
