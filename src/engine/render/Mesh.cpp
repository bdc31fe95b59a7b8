/*
 * Keeps vertices and indices in main memory and sends them to the device lazily. A change to
 * either array begins with EditVertices or EditIndices, which set mChanged and raise mRevision;
 * the vertex one also drops the cached bounds. GetGpuMesh and GetBounds do the pending work when
 * next asked. Sub-meshes and topology stay outside this and mark nothing as changed.
 */
#include "engine/render/Mesh.h"

#include "base/Log.h"
#include "engine/render/device/Device.h"

#include <utility>

namespace vantor::engine {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::Set(std::span<const Vertex> vertices, std::span<const VertexIndex> indices) {
    EditVertices().assign(vertices.begin(), vertices.end());
    EditIndices().assign(indices.begin(), indices.end());
    mSubMeshes.clear();
}

void Mesh::Clear() {
    Set({}, {});
}

std::vector<Vertex>& Mesh::EditVertices() {
    mChanged = true;
    ++mRevision;
    mBounds.reset();
    return mVertices;
}

std::vector<VertexIndex>& Mesh::EditIndices() {
    mChanged = true;
    ++mRevision;
    return mIndices;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Read before the insertion, so that it is the index of `a`. With 4 vertices already there,
    // the new indices are 4, 5, 6, 6, 7, 4. EditVertices marks the change for both arrays.
    const auto first = static_cast<VertexIndex>(mVertices.size());
    EditVertices().insert(mVertices.end(), {a, b, c, d});
    mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::vector<Vec3> Mesh::GetTriangleCorners() const {
    std::vector<Vec3> corners;
    for (std::size_t i = 0; mTopology == Topology::Triangles && i + 2 < mIndices.size(); i += 3)
        if (std::max({mIndices[i], mIndices[i + 1], mIndices[i + 2]}) < mVertices.size())
            for (std::size_t corner = i; corner < i + 3; ++corner)
                corners.push_back(mVertices[mIndices[corner]].position);
    return corners;
}

void Mesh::SetSubMeshes(std::span<const SubMesh> subMeshes) {
    mSubMeshes.assign(subMeshes.begin(), subMeshes.end());
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    const auto total = static_cast<unsigned>(mIndices.size());
    if (index < 0 || index >= GetSubMeshCount())
        return {};
    if (mSubMeshes.empty())
        return {0, total};
    // Clamping `first` before the count keeps total - first from wrapping below zero. With 12
    // indices, {8, 6} becomes {8, 4} and {20, 6} becomes {12, 0}.
    const unsigned first = std::min(mSubMeshes[index].first, total);
    return {first, std::min(mSubMeshes[index].count, total - first)};
}

const Bounds& Mesh::GetBounds() const {
    if (!mBounds) {
        // Starts from a real vertex, since starting from zero would pull the origin into the
        // bounds.
        Vec3 low = mVertices.empty() ? Vec3() : mVertices[0].position, high = low;
        for (const Vertex& vertex : mVertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        mBounds = Bounds::FromMinMax(low, high);
    }
    return *mBounds;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : EditVertices())
        vertex.normal = {};
    for (std::size_t i = 0; i + 2 < mIndices.size(); i += 3) {
        if (std::max({mIndices[i], mIndices[i + 1], mIndices[i + 2]}) >= mVertices.size())
            continue;
        Vertex &a = mVertices[mIndices[i]], &b = mVertices[mIndices[i + 1]], &c = mVertices[mIndices[i + 2]];
        // Its length is twice the triangle's area, so large triangles weigh more in the sum.
        const Vec3 byArea = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += byArea;
    }
    // Not Normalized: the sums of a finely divided mesh are shorter than what that takes for a direction.
    for (Vertex& vertex : mVertices)
        if (const float length = glm::length(vertex.normal); length > 0)
            vertex.normal /= length;
}

GpuMesh* Mesh::GetGpuMesh() {
    // The flag is cleared for a bad mesh too, so the error is logged once per change and not at
    // each draw; mDrawable remembers the outcome.
    if (std::exchange(mChanged, false)) {
        mDrawable = !mIndices.empty() && *std::max_element(mIndices.begin(), mIndices.end()) < mVertices.size();
        if (mDrawable) {
            if (!mGpuMesh)
                mGpuMesh = Device::Get().CreateMesh();
            mGpuMesh->Write(mVertices, mIndices);
            ++RenderStats::Get().meshUploads;
        } else if (!mIndices.empty()) {
            Log::Error("The mesh '{}' has an index beyond its {} vertices", GetName(), mVertices.size());
        }
    }
    return mDrawable ? mGpuMesh.get() : nullptr;
}

void Mesh::OnCopied(const Object& source) {
    const auto& original = static_cast<const Mesh&>(source);
    // Set also clears the sub-meshes, so they are copied after it. It marks this mesh as changed,
    // which gets it a device copy of its own at the next GetGpuMesh.
    Set(original.mVertices, original.mIndices);
    mSubMeshes = original.mSubMeshes;
    mTopology = original.mTopology;
}

void Mesh::OnDestroy() {
    mGpuMesh.reset();
}

} // namespace vantor::engine
