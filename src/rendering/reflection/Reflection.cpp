/*
 * Mirrors the target camera below a level plane once per late update. The shader tier sets the
 * texture's divisor, the texture is brought to size, and the mirror's camera is posed as a child
 * of this object. Its matrix and texture are then published globally and it is rendered by hand.
 * Disabling gives up the texture but keeps the camera, which goes only with the component.
 */
#include "rendering/reflection/Reflection.h"

#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/ObjectTable.h"
#include "rendering/quality/ShaderLevelCtrl.h"
#include "rendering/reflection/SkarnCommonResource.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

void Reflection::SetTargetCamera(Camera* camera) {
    if (camera)
        mTargetCamera = camera;
}

void Reflection::ListFields(FieldVisitor& fields) {
    fields("textureSise", TextureSise);
    fields("targetCamera", mTargetCamera);
    fields("reflectionCameraOffset", ReflectionCameraOffset);
    fields("cullMark", CullMark);
}

void Reflection::OnStart() {
    // Takes the first control that is no template. If there is none, TextureSise keeps its set
    // value.
    for (const Ref<ShaderLevelCtrl>& control : ObjectTable::Get().FindAll<ShaderLevelCtrl>())
        if (!mLevelCtrl && !control->GetSceneObject().IsTemplate())
            mLevelCtrl = control;
}

void Reflection::OnLateUpdate() {
    const ShaderIds& ids = ShaderIds::Get();
    PropertyBlock& globals = ShaderGlobals::Get().properties;
    // Published before the early return, so that the shaders also learn when reflections are off.
    globals.SetInt(ids.simpleReflection, EnableRef ? 0 : 1);
    if (!EnableRef)
        return;
    // The main camera found here is kept, not looked up again each frame.
    if (!mTargetCamera)
        mTargetCamera = Camera::GetMain();
    const Camera* target = mTargetCamera.Get();
    if (!target || !target->IsRunning() || target->GetPixelWidth() == 0 || target->GetPixelHeight() == 0)
        return;

    // Both must come first: PrepareCamera converts the eye into this object's space, and the
    // texture's size below depends on the divisor that the tier selects.
    UndoScale();
    FollowTier();
    // A divisor of 3 turns 1920 by 1080 into 640 by 360. The bounds guard against a divisor below
    // 1 and a side of 0.
    const auto divided = [&](int size) { return std::max(size / std::max(static_cast<int>(TextureSise), 1), 1); };
    SkarnCommonResource::CheckRT("_SkarnReflectionTexture", mRt, divided(target->GetPixelWidth()),
                                 divided(target->GetPixelHeight()), 16, TextureFormat::Rgba8, true);
    mRt->SetWrapMode(WrapMode::Mirror);

    Camera& mirror = PrepareCamera(*target);
    // Taken after PrepareCamera has posed the camera, so the matrix matches the image rendered
    // below.
    globals.SetMatrix(ids.skarnReflectionMatrix, mirror.GetProjection() * mirror.GetTransform().GetWorldToLocal());
    globals.SetTexture(ids.skarnReflectionTex, mRt.Get());
    mirror.Render();
}

void Reflection::OnDisable() {
    // The next late update after enabling obtains a texture again, and PrepareCamera hands it to
    // the camera.
    SkarnCommonResource::SafeRelease(mRt);
}

void Reflection::OnDestroy() {
    if (mReflectionCamera)
        DestroyNow(mReflectionCamera->GetSceneObject());
}

void Reflection::UndoScale() {
    // The mirror's camera is a child, and the published matrix would take in any scale that it inherited.
    const Vec3 world = GetTransform().GetWorldScale();
    // A local scale of 4 with a world scale of 2 becomes 2, which makes the world scale 1.
    // Components near 0 are divided by 1 instead, which leaves them as they are.
    if (const Vec3 divisor = glm::mix(world, Vec3(1), glm::lessThan(glm::abs(world), Vec3(1e-8f))); divisor != Vec3(1))
        GetTransform().SetLocalScale(GetTransform().GetLocalScale() / divisor);
}

void Reflection::FollowTier() {
    // mQualityLevel starts at 400, so a control that is already at that tier leaves the chosen
    // TextureSise in place.
    if (!mLevelCtrl || mLevelCtrl->GetQualityLevel() == mQualityLevel)
        return;
    mQualityLevel = mLevelCtrl->GetQualityLevel();
    switch (mQualityLevel) {
    case 200: TextureSise = REFLECTION_TEXTURE_SIZE::s2; break;
    case 300:
    case 400: TextureSise = REFLECTION_TEXTURE_SIZE::s0; break;
    default: TextureSise = REFLECTION_TEXTURE_SIZE::s5;
    }
}

Camera& Reflection::PrepareCamera(const Camera& target) {
    if (!mReflectionCamera) {
        SceneObject& object = SceneObject::Create("Reflection Camera", &GetTransform());
        object.SetHidden(true);
        // Neither the object nor the camera is active, so it renders only when OnLateUpdate asks
        // for it.
        object.SetActive(false);
        mReflectionCamera = object.AddComponent<Camera>();
        mReflectionCamera->SetEnabled(false);
    }
    Camera& mirror = *mReflectionCamera;
    // Copied every frame to follow changes in the target. It has to precede the settings below,
    // which replace part of what it brings.
    mirror.CopyFrom(target);
    // Drops any view matrix set by hand, so that the view follows the transform posed below.
    mirror.SetWorldToCamera(std::nullopt);
    mirror.SetFarClipPlane(target.GetFarClipPlane() + ReflectionCameraOffset);
    mirror.SetTargetTexture(mRt.Get());
    mirror.SetCullingMask(CullMark);

    const Vec3 flip(1, -1, 1);
    const Transform& eye = target.GetTransform();
    // An eye 3 above the plane goes 3 below it, and a forward of (0, -0.6, 0.8) becomes (0, 0.6,
    // 0.8). This is a plain rotation, not a reflected view, so the faces keep their winding and
    // culling is not inverted.
    mirror.GetTransform().SetLocalPosition(GetTransform().InverseTransformPoint(eye.GetPosition()) * flip);
    mirror.GetTransform().SetRotation(LookRotation(eye.GetForward() * flip));
    return mirror;
}

} // namespace vantor
