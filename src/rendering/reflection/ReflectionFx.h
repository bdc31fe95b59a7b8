#pragma once

#include "base/Color.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
class Camera;
class Material;
class RenderTexture;
class Texture;
} // namespace vantor::engine

namespace vantor {

/// Gives marked objects, such as a polished floor, a reflection in their own materials. After every frame it mirrors
/// the main camera's view at the height of the nearest marked object in sight. Its camera and texture go with it.
class ReflectionFx final : public engine::Component {
public:
    Color ClearColor = kBlack;
    /// Lifts the mirror a little, so that the marked surface does not hide its own reflection.
    float ClipPlaneOffset = 0.07f;

    /// Takes effect at the next Init. An object without a renderer is passed over.
    void AddReflectionObj(engine::Transform* object);
    /// Takes over the marked objects' own materials. Nothing is reflected before this.
    void Init();

    /// Makes this the only material that gets the reflection, until the next Init.
    void AddMaterial(engine::Material& material);
    /// Noted for content; the reflection has one quality.
    void HighQuality() { mHighQuality = true; }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    struct ReflectiveMaterial {
        engine::Ref<engine::Material> material;
        engine::Ref<engine::Texture> initialTexture;
    };

    void OnLateUpdate() override;
    void OnDisable() override { RestoreTextures(); }
    void OnDestroy() override;

    void TakeOver(engine::Material& material);
    void RestoreTextures();
    const engine::Transform* FindNearestVisible(const Vec3& eye) const;
    engine::Camera& PrepareCamera(const engine::Camera& viewer);

    std::vector<engine::Ref<engine::Transform>> mReflectiveObjectList;
    /// The list as it was at Init.
    std::vector<engine::Ref<engine::Transform>> mReflectiveObjects;
    std::vector<ReflectiveMaterial> mReflectiveMaterials;
    std::string mReflectionSampler = "_ReflectionTex";
    bool mHighQuality = false;
    engine::Ref<engine::Camera> mReflectionCamera;
    /// Unset if the camera was found with another's texture on it.
    engine::Ref<engine::RenderTexture> mTexture;
};

} // namespace vantor
