#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {
class Camera;
class CommandBuffer;
class Material;
class Mesh;
class RenderTexture;
} // namespace vantor::engine

namespace vantor {

/// The render scale. Below full scale the scene camera renders into a smaller texture, which the interface camera
/// stretches over the screen before its own geometry. The component owns the texture and the means of drawing it.
///
/// A scale is applied whether or not the component is enabled, provided both cameras are set and the draw material is
/// loaded. Disabling returns to full scale, and enabling to the scale before that.
class SceneCameraPixelCtrl final : public engine::Component {
public:
    enum class ScreenPixel { FULL, EIGHTY_PERCENT, SEVENTY_PERCENT };

    /// Any number but 1 and 2 is full scale.
    static ScreenPixel ParseState(int value);
    static int GetStateValue(ScreenPixel state) { return static_cast<int>(ParseState(static_cast<int>(state))); }
    /// 1, 0.8 or 0.7.
    static float GetFactor(ScreenPixel state);

    ScreenPixel GetState() const { return mState; }
    /// Also becomes the scale that enabling returns to.
    void SetState(int value);
    void SetState(ScreenPixel state);
    void SetPixel(engine::Camera* sceneCamera, engine::Camera* uiCamera, int value);

    /// Null is ignored.
    void SetMainCamera(engine::Camera* camera);
    void SetUICamera(engine::Camera* camera);

    /// Where the draw material is taken from when it is next made.
    void SetShader(std::string bundle, std::string asset);

    /// Whether pointer positions are to be scaled along with the scene.
    bool GetStartUp() const { return mIsStartUp; }
    void SetStartUp(bool startUp) { mIsStartUp = startUp; }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    /// What is in force, which the requested scale and cameras may run ahead of.
    struct Applied {
        ScreenPixel state = ScreenPixel::FULL;
        engine::Ref<engine::Camera> camera;
        engine::Ref<engine::Camera> uiCamera;

        bool operator==(const Applied&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void TearDown() override;

    void CheckState();
    bool PrepareDraw();
    void ReturnToScreen();
    void ReleaseDraw();

    engine::Ref<engine::Camera> mUiCamera;
    engine::Ref<engine::Camera> mCamera;
    ScreenPixel mState = ScreenPixel::FULL;
    ScreenPixel mLastState = ScreenPixel::FULL;
    bool mIsStartUp = true;
    std::string mBundle = "materials/default.ab";
    std::string mAsset = "mat_drawrect";

    Applied mCurState;
    engine::Ref<engine::RenderTexture> mRt;
    engine::Ref<engine::Material> mMat;
    engine::Ref<engine::CommandBuffer> mCommandBuffer;
    engine::Ref<engine::Mesh> mMesh;
};

} // namespace vantor
