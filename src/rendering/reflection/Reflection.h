#pragma once

#include "engine/world/SceneObject.h"

namespace vantor::engine {
class Camera;
class RenderTexture;
} // namespace vantor::engine

namespace vantor {

class ShaderLevelCtrl;

/// The divisor of the mirrored camera's size in pixels.
enum class REFLECTION_TEXTURE_SIZE { s0 = 1, s1 = 2, s2 = 3, s4 = 4, s5 = 5 };

/// A level mirror at its object's height. After every frame it renders the scene from below that plane and publishes
/// the image for all shaders, with the matrix that finds a point in it. It owns its camera and its texture.
class Reflection final : public engine::Component {
public:
    /// While off, nothing is rendered and the shaders are told to make do without.
    static inline bool EnableRef = true;

    /// Holds until the shader tier first changes, and follows that from then on.
    REFLECTION_TEXTURE_SIZE TextureSise = REFLECTION_TEXTURE_SIZE::s2;
    /// How much further than the target the mirror sees.
    float ReflectionCameraOffset = 100;
    /// The layers that show in the mirror.
    engine::LayerMask CullMark = 0;

    /// Null is ignored. Until one is set, the main camera is mirrored.
    void SetTargetCamera(engine::Camera* camera);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UndoScale();
    void FollowTier();
    engine::Camera& PrepareCamera(const engine::Camera& target);

    engine::Ref<engine::Camera> mTargetCamera;
    engine::Ref<engine::Camera> mReflectionCamera;
    engine::Ref<engine::RenderTexture> mRt;
    engine::Ref<ShaderLevelCtrl> mLevelCtrl;
    int mQualityLevel = 400;
};

} // namespace vantor
