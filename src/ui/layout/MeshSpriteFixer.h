#pragma once

#include "engine/world/Component.h"

namespace vantor {

namespace engine {
class Material;
class Mesh;
} // namespace engine

/// A quad in the scene that shows one sprite of an atlas at the sprite's proportions. It owns the mesh, and adds the
/// mesh filter and the renderer if they are missing.
class MeshSpriteFixer : public engine::Component {
public:
    /// At scale 1 a unit is 100 pixels. `anchorY` places the origin: 0 at the foot of the picture, 1 at its top.
    /// A sprite that is not loaded changes nothing.
    void SetSprite(std::string_view bundleName, std::string_view spName, float scale, float anchorY);
    /// It must have the atlas as its texture.
    void SetMaterial(engine::Material* material);

private:
    void OnAttach() override;
    void OnCreate() override { GetMesh(); }
    void TearDown() override;

    /// Made at first use, which may come before the object is first active.
    engine::Mesh& GetMesh();

    engine::Ref<engine::Mesh> mMesh;
};

} // namespace vantor
