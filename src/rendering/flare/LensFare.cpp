/*
 * Each late update finds where the sun stands on one camera's screen, rebuilds the sprite mesh for
 * that place and, at intervals, renders the occluders again. OnLateUpdate drives the other
 * methods, and its order matters: MakeResources comes before ShowOn with a camera, which
 * dereferences the command buffer, and before BuildMesh and MeasureOcclusion, which use the mesh,
 * camera and textures. The draw is recorded once, so later frames change the mesh and material and
 * leave the commands alone. Both early exits take the flare off through ShowOn(nullptr).
 */
#include "rendering/flare/LensFare.h"

#include "base/ScopeExit.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Screen.h"
#include "engine/world/Time.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

namespace {

constexpr int kOccluderPixels = 16;
/// Half the width, in world units, of the beam towards the sun in which occluders count.
constexpr float kBeamRadius = 0.2f;
constexpr float kSpriteDepth = 0.1f;

// The arguments count only at creation; an asset that exists is kept as it is.
template <class T, class... Args>
void MakeIfMissing(Ref<T>& asset, Args... args) {
    if (!asset)
        asset = CreateHidden<T>(args...);
}

} // namespace

float LensFare::GetFade(Vec2 sun) {
    const Vec2 off = glm::abs(sun);
    const float across = 1 - 1.1f * std::min(off.x, 1.0f);
    // Upwards it grows as the sun climbs to the edge, and dies away quickly beyond.
    const float upwards = off.y <= 1 ? off.y : 1 - 1.1f * std::min(6 * (off.y - 1), 1.0f);
    return std::min(across, upwards);
}

void LensFare::OnLateUpdate() {
    // Looked for here, since the camera of the same scene may start running after the sun.
    if (!mCamera)
        mCamera = Camera::GetMain();
    if (!mCamera && !Camera::GetAll().empty())
        mCamera = Camera::GetAll().front();
    if (!mCamera || !Data)
        return ShowOn(nullptr);

    // The light shines along its forward axis, so the sun lies the other way. This is published
    // before the tests below, and so also while the flare is hidden.
    const Vec3 toSun = -GetTransform().GetForward();
    ShaderGlobals::Get().properties.SetVector(ShaderIds::Get().sunDirect, Vec4(toSun, 1 - Data->sun_radius));
    const Transform& eye = mCamera->GetTransform();
    const Vec3 sunPoint = eye.GetPosition() + toSun * mCamera->GetFarClipPlane();
    const Vec2 sun = Vec2(mCamera->WorldToViewportPoint(sunPoint)) * 2.0f - 1.0f;
    const float fade = GetFade(sun);
    // A point behind the camera can still project onto the screen, hence the test of direction.
    // The fade test is negated so that NaN hides the flare too.
    if (!Data->sunTexure || glm::dot(toSun, eye.GetForward()) <= 0 || !(fade >= 0))
        return ShowOn(nullptr);

    MakeResources();
    ShowOn(mCamera.Get());
    BuildMesh(sun, fade);
    // Time counts only while the flare shows. With frames of 0.03 seconds and a delta of 0.1,
    // every fourth frame measures.
    mCameraCurTime += Time::GetDeltaTime();
    if (mCameraCurTime >= CameraUpdateDelta) {
        mCameraCurTime = 0;
        // Stays last, because the component may be gone when this returns.
        MeasureOcclusion(toSun);
    }
}

void LensFare::MakeResources() {
    MakeIfMissing(mMesh);
    MakeIfMissing(mSunMat);
    MakeIfMissing(mCopyMat);
    MakeIfMissing(mOccluders, kOccluderPixels, kOccluderPixels, 16);
    MakeIfMissing(mVisibility, 1, 1);
    // Set on each call, so that a change in the data shows in the next frame.
    mCopyMat->SetShader(Data->shaderAvg.Get());
    mSunMat->SetShader(Data->shaderSpr.Get());
    mSunMat->SetMainTexture(Data->sunTexure.Get());
    mSunMat->SetTexture(ShaderIds::Get().alphaTex, mVisibility.Get());

    if (!mCommands) {
        mCommands = CommandBuffer::Create("LensFare");
        mCommands->DrawMesh(*mMesh, Mat4(), *mSunMat);
    }
    if (!mOccludieCamera) {
        SceneObject& object = SceneObject::Create("OccludieCamera");
        object.SetHidden(true);
        mOccludieCamera = object.AddComponent<Camera>();
        // Disabled, it renders only when MeasureOcclusion asks it to.
        mOccludieCamera->SetEnabled(false);
        mOccludieCamera->SetBackgroundColor(kWhite);
        mOccludieCamera->SetOrthographic(true);
        mOccludieCamera->SetOrthographicSize(kBeamRadius);
    }
}

// Moves the commands from the camera that has them to the given one, or just removes them for
// null. The comparison keeps them from being added again each frame.
void LensFare::ShowOn(Camera* camera) {
    if (mShownOn == camera)
        return;
    if (mShownOn && mCommands)
        mShownOn->RemoveCommandBuffer(CameraEvent::AfterImageEffects, *mCommands);
    if (camera)
        camera->AddCommandBuffer(CameraEvent::AfterImageEffects, *mCommands);
    mShownOn = camera;
}

void LensFare::BuildMesh(Vec2 sun, float fade) {
    // The sprites turn with the line from the middle of the screen to the sun.
    const Vec2 along = Normalized(Vec3(sun, 0)), across(-along.y, along.x);
    // Undoes the stretch of a wide screen. At 1920 by 1080, x shrinks by 0.5625, so a scale of 0.3
    // is 162 pixels both ways.
    const Vec2 squeeze(static_cast<float>(Screen::GetHeight()) / static_cast<float>(Screen::GetWidth()), 1);
    mMesh->Clear();
    for (const LensFareElement& element : Data->elements) {
        // The cast turns a negative index into a huge one, so one comparison rejects both ends.
        if (static_cast<std::size_t>(element.Index) >= Data->iconUVs.size())
            continue;
        const Vec4& icon = Data->iconUVs[element.Index];
        const auto corner = [&](float x, float y, Vec2 uv) {
            // With the sun at (0.8, 0.6), a distance of 0.5 gives the centre (0.4, 0.3), and 2
            // gives (-0.8, -0.6), across the middle.
            const Vec2 position = sun * (1 - element.distance) + (along * x + across * y) * squeeze * element.scale;
            return Vertex{Vec3(position, kSpriteDepth), uv, ToColor32(element.color), {element.DesAlpha, fade, 0, 0}};
        };
        mMesh->AddQuad(corner(-1, 1, {icon.x, icon.y}), corner(-1, -1, {icon.x, icon.w}),
                       corner(1, -1, {icon.z, icon.w}), corner(1, 1, {icon.z, icon.y}));
    }
}

void LensFare::MeasureOcclusion(const Vec3& toSun) {
    Camera& camera = *mOccludieCamera;
    camera.SetTargetTexture(mOccluders.Get());
    camera.SetCullingMask(Data->occludieMark);
    camera.SetNearClipPlane(mCamera->GetNearClipPlane());
    camera.SetFarClipPlane(mCamera->GetFarClipPlane());
    camera.SetClearFlags(UseSkarnSkybox ? ClearFlags::Sky : ClearFlags::SolidColor);
    camera.GetTransform().SetPosition(mCamera->GetTransform().GetPosition());
    camera.GetTransform().SetRotation(LookRotation(toSun));

    KeywordSet& keywords = ShaderGlobals::Get().keywords;
    // Runs on every way out, the early return included. It touches only the global keywords, so it
    // needs no living component.
    const ScopeExit done([&] { keywords.Disable(ShaderIds::Get().cloudMask); });
    keywords.Set(ShaderIds::Get().cloudMask, UseSkarnSkybox);
    camera.RenderWithShader(DebugCamera ? nullptr : Data->shader.Get());
    if (!IsAlive())
        return;
    // The blit changes the target, so the one in use is put back afterwards.
    RenderTexture* active = Graphics::GetTarget();
    Graphics::Blit(mOccluders.Get(), mVisibility.Get(), mCopyMat.Get());
    Graphics::SetTarget(active);
}

void LensFare::OnDisable() {
    // The commands must come off the camera before they are destroyed. The other resources stay
    // for the next enabling.
    ShowOn(nullptr);
    DestroyNow(mCommands);
}

void LensFare::OnDestroy() {
    if (mOccludieCamera)
        DestroyNow(mOccludieCamera->GetSceneObject());
    DestroyNow(mOccluders);
    DestroyNow(mVisibility);
    DestroyNow(mMesh);
    DestroyNow(mSunMat);
    DestroyNow(mCopyMat);
}

void LensFare::ListFields(FieldVisitor& fields) {
    fields("data", Data);
    fields("debugCamera", DebugCamera);
    fields("mCamera", mCamera);
    fields("useSkarnSkybox", UseSkarnSkybox);
    fields("cameraUpdateDelta", CameraUpdateDelta);
}

} // namespace vantor
