#pragma once

#include "base/Color.h"
#include "engine/render/RenderListeners.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
class Material;
}

namespace vantor {

/// A water surface, on the object of its renderer. It picks the water shader's variant by its quality and, from Good
/// up, renders a reflection for each camera that is about to draw the water. It holds that texture until it is
/// destroyed; the reflection's camera stays in the scene for the next water of the same name.
class OrvikWaterFunction final : public engine::Component, public engine::RendererListener {
public:
    enum class QUALITY { Low, Medium, Good, High };

    QUALITY WaterQuality = QUALITY::Medium;
    /// Fades the water out at the shore. It decides whether the cameras that see the water have a depth texture.
    bool EdgeBlend = true;
    /// Whether the waves move the vertices.
    bool EnableGerstner = false;
    /// Its forward axis is the direction of the light that glints on the water.
    engine::Ref<engine::Transform> SpecularLightDir;

    /// The water's own layer is always left out.
    engine::LayerMask ReflectionMask = 0;
    bool ReflectSkybox = false;
    /// The side of the texture; 0 or less is half the size of the first camera served.
    int ReflectTextureSize = 0;
    Color ReflectionCameraClearColor{0.5f, 0.5f, 0.5f, 1};
    /// Lifts the mirror a little, which hides the seam where things stand in the water.
    float ReflectionPlaneOffset = 0.07f;

    /// Publishes the quality, as each update does.
    void SetParams();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnWillRender(engine::Camera& camera) override;
    void OnLateUpdate() override { mServedCameras.clear(); }
    void OnDestroy() override;

    void PrepareCamera(const engine::Camera& viewer);
    void RenderReflection(const engine::Camera& viewer);

    engine::Ref<engine::Material> mMatWaterShare;
    std::string mReflectionTexName = "_ReflectionTex";
    engine::Ref<engine::Camera> mReflectionCamera;
    /// Unset if the camera was found with another water's texture on it.
    engine::Ref<engine::RenderTexture> mBorrowedTexture;
    std::vector<engine::Handle> mServedCameras;
};

} // namespace vantor
