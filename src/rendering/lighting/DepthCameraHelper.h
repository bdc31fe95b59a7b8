#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor::engine {
class Camera;
class Light;
class RenderTexture;
} // namespace vantor::engine

namespace vantor {

/// Turns the camera on its object into a shadow camera: it looks at one object along a light, renders with the shadow
/// shader into a map that the component owns, and publishes map and matrices. The object outlives scene loads.
///
/// The map has no depth buffer, so the camera's culling mask should hold the casters alone.
class DepthCameraHelper final : public engine::Component {
public:
    /// Looks along the light as it points now. Null is ignored.
    void SetLight(engine::Light* light);
    /// Without an object nothing is rendered or published.
    void SetFollowObj(engine::SceneObject* object);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Ref<engine::Light> mMainLight;
    engine::Ref<engine::Camera> mDepthCamera;
    engine::Ref<engine::RenderTexture> mRenderTex;
    int mDepthCameraDist = 10;
    engine::Ref<engine::SceneObject> mFollowObj;
    Vec3 mFollowOffset;
    std::string mShadowShaderBundle = "shader/extra.ab";
    std::string mShadowShaderName = "Shader/Shadow-Depth";
};

} // namespace vantor
