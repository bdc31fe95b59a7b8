/*
 * Bakes the triangles of many renderers into one hidden mesh in the root's space. Combine first
 * appends the vertices of each suitable renderer and notes a piece for each of its sub-meshes. It
 * then sorts the pieces by material and lightmap and writes their indices in that order, so that
 * pieces which can share a draw lie side by side in the index buffer. Each renderer is told which
 * sub-meshes of the combined mesh are its own.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/MeshRenderer.h"

#include <glm/matrix.hpp>

namespace vantor::engine {
namespace {

/// One sub-mesh of one renderer.
struct Piece {
    MeshRenderer* renderer;
    int subMesh;
    VertexIndex firstVertex;
    bool mirrored;

    /// Pieces that are equal in this can be drawn together.
    std::pair<std::uint64_t, int> GetGroup() const {
        const Renderer::Materials& materials = renderer->GetSharedMaterials();
        // A sub-mesh without a material of its own gets id 0.
        return {subMesh < std::ssize(materials) ? materials[subMesh].GetHandle().GetId() : 0,
                renderer->GetLightmapIndex()};
    }
};

bool CanBeBatched(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.GetMesh();
    if (!mesh || mesh->GetTopology() != Topology::Triangles || renderer.IsPartOfStaticBatch())
        return false;
    // One bad index would keep the whole batch from being drawn.
    return std::all_of(mesh->GetIndices().begin(), mesh->GetIndices().end(),
                       [&](VertexIndex index) { return index < mesh->GetVertices().size(); });
}

void AppendVertices(const MeshRenderer& renderer, const Mat4& toRoot, std::vector<Vertex>& vertices) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    const Mat4 forNormals = glm::transpose(glm::inverse(toRoot));
    const Vec4& lightmap = renderer.GetLightmapScaleOffset();
    for (Vertex vertex : renderer.GetMesh()->GetVertices()) {
        vertex.position = TransformPoint(toRoot, vertex.position);
        vertex.normal = Normalized(TransformVector(forNormals, vertex.normal));
        // The renderer's lightmap placement is baked in, since one draw may span several
        // renderers. With scale 0.25 and offset 0.5, a coordinate of 0.5 becomes 0.625; z and w
        // stay as they are.
        vertex.uv2 = vertex.uv2 * Vec4(lightmap.x, lightmap.y, 1, 1) + Vec4(lightmap.z, lightmap.w, 0, 0);
        vertices.push_back(vertex);
    }
}

Mesh::SubMesh AppendIndices(const Piece& piece, std::vector<VertexIndex>& indices) {
    const Mesh& mesh = *piece.renderer->GetMesh();
    const Mesh::SubMesh range = mesh.GetSubMesh(piece.subMesh);
    // Drops an incomplete last triangle, 7 indices giving 6, so that the next piece starts on a
    // triangle's first corner.
    const Mesh::SubMesh added{static_cast<unsigned>(indices.size()), range.count - range.count % 3};
    for (unsigned i = 0; i < added.count; ++i) {
        indices.push_back(piece.firstVertex + mesh.GetIndices()[range.first + i]);
        // A mirroring matrix reverses the winding. Swapping the last two corners, 0 1 2 to 0 2 1,
        // turns the front face outward again.
        if (piece.mirrored && i % 3 == 2)
            std::swap(indices.back(), indices.end()[-2]);
    }
    return added;
}

} // namespace

void StaticBatch::Combine(std::span<const Ref<SceneObject>> objects, SceneObject& root) {
    StaticBatch& batch = root.AddComponent<StaticBatch>();
    Mesh& combined = CreateHidden<Mesh>();
    combined.SetName("Static batch of " + root.GetName());
    batch.mMesh = combined;

    const Mat4 worldToRoot = root.GetTransform().GetWorldToLocal();
    std::vector<Piece> pieces;
    const auto add = [&](MeshRenderer& renderer) {
        if (!CanBeBatched(renderer))
            return;
        Mesh& mesh = *renderer.GetMesh();
        const Mat4 toRoot = worldToRoot * renderer.GetTransform().GetLocalToWorld();
        // Must be read before AppendVertices, as it is the offset added to each of this renderer's
        // indices.
        const auto firstVertex = static_cast<VertexIndex>(combined.GetVertices().size());
        for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh)
            pieces.push_back({&renderer, subMesh, firstVertex, glm::determinant(toRoot) < 0});
        AppendVertices(renderer, toRoot, combined.EditVertices());
        renderer.mBatch = batch;
        renderer.mBatchedMesh = mesh;
        renderer.mBatchedScaleOffset = renderer.GetLightmapScaleOffset();
        renderer.mBatchBounds = mesh.GetBounds().Transformed(toRoot);
        // Only sized here; the numbers are known once the pieces are sorted.
        renderer.mBatchSubMeshes.resize(mesh.GetSubMeshCount());
    };
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->ForEachComponent<MeshRenderer>(add, Search::All);
    if (pieces.empty())
        return DestroyNow(batch);

    // Being stable, it keeps pieces of one group in the order they were gathered.
    std::stable_sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.GetGroup() < b.GetGroup(); });
    std::vector<Mesh::SubMesh> subMeshes;
    for (const Piece& piece : pieces) {
        // The size before the push is the index that this piece's sub-mesh is about to get.
        piece.renderer->mBatchSubMeshes[piece.subMesh] = static_cast<int>(subMeshes.size());
        subMeshes.push_back(AppendIndices(piece, combined.EditIndices()));
    }
    combined.SetSubMeshes(subMeshes);
}

void StaticBatch::TearDown() {
    Component::TearDown();
    DestroyNow(mMesh);
}

} // namespace vantor::engine
