#pragma once

#include "base/Geometry.h"
#include "engine/render/RenderState.h"

#include <optional>
#include <span>

namespace vantor::engine {

class Material;
class Mesh;
class PropertyBlock;

/// One draw. It owns nothing: what it points to must stay as it is until it has been drawn. Without a mesh or a
/// material it draws nothing.
struct DrawItem {
    static constexpr int kAllPasses = -1;

    Mesh* mesh = nullptr;
    Material* material = nullptr;
    Mat4 matrix;
    const PropertyBlock* properties = nullptr;
    int subMesh = 0;
    /// Sub-meshes that follow one another in the indices can go as one draw.
    int subMeshCount = 1;
    int pass = kAllPasses;
    /// If there are any, they take the place of `matrix`.
    std::span<const Mat4> instances;
    StencilState stencil;
    /// Pixels of the target outside this are left alone.
    std::optional<Rect> scissor;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
};

/// Where a draw comes among the others of a camera. Opaque queues come first. Within either half the order is by
/// sorting layer, sorting order and queue; then transparent draws go from far to near, and equals as they were added.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// The point in the world whose distance counts.
    Vec3 position;
    /// Negative for the material's.
    int queue = -1;
    /// Opaque draws that are meant to cover others of the same queue give a higher number than those.
    int coat = 0;
};

} // namespace vantor::engine
