#pragma once

#include "base/Geometry.h"
#include "engine/render/Vertex.h"
#include "engine/world/Object.h"

#include <optional>
#include <span>
#include <vector>

namespace vantor::engine {

class GpuMesh;

/// Vertices and the triangles or lines between them; front faces are clockwise. It owns its copy on the graphics
/// device, renewed at the first draw after a change. Rebuilding one every frame does not allocate once it has had
/// its largest size. A mesh with an index beyond its vertices is logged and not drawn.
class Mesh final : public Asset {
public:
    /// A run of indices that is drawn with one material.
    struct SubMesh {
        unsigned first = 0;
        unsigned count = 0;
    };

    Mesh();
    ~Mesh() override;

    /// Replaces everything, as one sub-mesh.
    void Set(std::span<const Vertex> vertices, std::span<const VertexIndex> indices);
    void Clear();

    const std::vector<Vertex>& GetVertices() const { return mVertices; }
    const std::vector<VertexIndex>& GetIndices() const { return mIndices; }
    /// For building in place. Ask again after any draw or read of the bounds.
    std::vector<Vertex>& EditVertices();
    std::vector<VertexIndex>& EditIndices();
    /// Changes whenever the vertices or the indices may have.
    unsigned GetRevision() const { return mRevision; }
    /// Three for each triangle whose indices are sound.
    std::vector<Vec3> GetTriangleCorners() const;
    /// Appends two triangles. The corners go clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Without any, all indices are one sub-mesh.
    void SetSubMeshes(std::span<const SubMesh> subMeshes);
    int GetSubMeshCount() const { return mSubMeshes.empty() ? 1 : static_cast<int>(mSubMeshes.size()); }
    /// Cut to the indices there are; empty for a bad number.
    SubMesh GetSubMesh(int index) const;

    Topology GetTopology() const { return mTopology; }
    void SetTopology(Topology topology) { mTopology = topology; }

    /// Those of the vertices.
    const Bounds& GetBounds() const;

    /// From the triangles, smoothed over shared vertices.
    void RecalculateNormals();

    /// For the renderer: the device's copy, brought up to date; null if the mesh cannot be drawn.
    GpuMesh* GetGpuMesh();

    void OnCopied(const Object& source) override;

private:
    void OnDestroy() override;

    std::vector<Vertex> mVertices;
    std::vector<VertexIndex> mIndices;
    std::vector<SubMesh> mSubMeshes;
    Topology mTopology = Topology::Triangles;
    mutable std::optional<Bounds> mBounds;
    unsigned mRevision = 0;
    bool mChanged = true;
    bool mDrawable = false;
    std::unique_ptr<GpuMesh> mGpuMesh;
};

} // namespace vantor::engine
