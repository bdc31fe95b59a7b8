#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/world/Component.h"
#include "rendering/grass/SkarnGrassesData.h"

namespace vantor::engine {
class Camera;
class MeshRenderer;
} // namespace vantor::engine

namespace vantor::skarn_grass {

/// Draws the blades near one camera with instanced draws, which every camera that shows layer 0 then renders. Once
/// its buffer has held the fullest view, drawing allocates nothing.
class SkarnGrasses final : public engine::Component {
public:
    engine::Ref<SkarnGrassesData> Data;
    /// Lends its mesh and its shared material to every blade.
    engine::Ref<engine::MeshRenderer> GrassTemplate;
    /// How far from the camera there is grass.
    float FarClipPlane = 50;
    /// A heading about the vertical.
    float WindDirect = 30;
    float WindPower = 0.2f;
    float WindSpeed = 0.5f;
    /// Kept for content; the engine draws no shadows of its own.
    bool ReceiveShadows = false;
    /// The colour of the ground, white if unset, and the matrix from the world into it.
    engine::Ref<engine::Texture> BakedTextre;
    Mat4 BakedCamera{1};
    /// If unset, the camera that is rendering, or else the main one.
    engine::Ref<engine::Camera> TargetCamera;
    /// Whether the high-level blades are drawn too.
    bool HeightLevel = true;

    /// For authoring: runs the density split of the data's tree.
    void ComputeLowLevel();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnLateUpdate() override;
    engine::Camera* ChooseCamera() const;
    void FillBlock();

    std::vector<Mat4> mVisible;
    /// One serves all draws, since each takes a copy.
    engine::PropertyBlock mBlock;
};

} // namespace vantor::skarn_grass
