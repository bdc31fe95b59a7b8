#pragma once

#include "engine/canvas/graphics/CanvasMesh.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"

namespace vantor::engine {

class Canvas;
class Graphic;
class RectTransform;
class Transform;

/// Joins the meshes of one canvas's graphics into as few draws as keep the picture right: a graphic goes with an
/// earlier one of the same material and textures unless something drawn in between overlaps it. It owns the joined
/// mesh, which is in world space, and allocates only while it grows.
class CanvasBatcher {
public:
    void Rebuild(Canvas& canvas);
    /// Destroys the mesh.
    void Release();

    int GetDrawCount() const { return mBatchCount; }
    /// Good until the next rebuild.
    DrawItem GetDraw(int index) const;

    /// In the order of drawing, with those that show nothing.
    const std::vector<Ref<Graphic>>& GetGraphics() const { return mGraphics; }

private:
    /// What graphics must share to be one draw.
    struct Look {
        Ref<Material> material;
        Ref<Texture> texture;
        Ref<Texture> alphaTexture;
        StencilState stencil;

        bool WritesStencil() const { return stencil.operation != StencilOp::Keep; }
        bool operator==(const Look&) const = default;
    };

    /// A box on the canvas's plane.
    struct Extent {
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};
    };

    struct Batch {
        Look look;
        Extent extent;
        std::vector<VertexIndex> indices;
        PropertyBlock properties;
    };

    void Visit(const Transform& at, float alpha, std::uint8_t stencilDepth);
    void AddClipPlanes(const RectTransform& rect);
    void Add(const Graphic& graphic, float alpha, const StencilState& stencil);
    /// The graphic's mesh in the world, tinted and clipped.
    const CanvasMesh& Prepare(const Graphic& graphic, float alpha, bool opaque);
    Batch& FindBatch(const Look& look, const Extent& extent);
    void Finish();

    Ref<Mesh> mMesh;
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> mBatches;
    int mBatchCount = 0;
    std::vector<Mesh::SubMesh> mSubMeshes;
    std::vector<Ref<Graphic>> mGraphics;

    // For the length of a rebuild.
    Canvas* mCanvas = nullptr;
    Vec3 mRight, mUp;
    std::vector<Plane> mClipPlanes;
    CanvasMesh mPrepared, mSpare;
};

} // namespace vantor::engine
