#pragma once

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "rendering/flare/LensFareData.h"

namespace vantor {

/// Draws the sun's flare over one camera's finished image, all sprites in one draw. It sits on the sun's light, and
/// publishes "_SunDirect": the direction to the sun, and 1 less its radius.
///
/// How much of the sun is hidden never leaves the graphics device. Ten times a second a tiny camera draws the occluders
/// in front of the sun, and that picture is averaged into the one pixel of "_AlphaTex". The flare owns that camera,
/// and the textures, materials and mesh that it makes.
class LensFare final : public engine::Component {
public:
    engine::Ref<LensFareData> Data;
    /// Unset, it becomes the main camera, or else any.
    engine::Ref<engine::Camera> mCamera;
    /// Shows the occluders in their own materials.
    bool DebugCamera = false;
    /// Lets clouds hide the sun: the sky is drawn behind the occluders, with the keyword "_CLOUD_MASK".
    bool UseSkarnSkybox = false;
    /// Seconds between looks at the occluders.
    float CameraUpdateDelta = 0.1f;

    /// For a sun at that place, where the screen runs from -1 to 1. Below 0 the flare is hidden.
    static float GetFade(Vec2 sun);

    bool IsShown() const { return static_cast<bool>(mShownOn); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void MakeResources();
    void ShowOn(engine::Camera* camera);
    void BuildMesh(Vec2 sun, float fade);
    void MeasureOcclusion(const Vec3& toSun);

    engine::Ref<engine::Camera> mShownOn;
    engine::Ref<engine::CommandBuffer> mCommands;
    engine::Ref<engine::Mesh> mMesh;
    engine::Ref<engine::Material> mSunMat;
    engine::Ref<engine::Material> mCopyMat;
    engine::Ref<engine::Camera> mOccludieCamera;
    engine::Ref<engine::RenderTexture> mOccluders;
    engine::Ref<engine::RenderTexture> mVisibility;
    /// Starts overdue, so that the first frame measures.
    float mCameraCurTime = 1;
};

} // namespace vantor
