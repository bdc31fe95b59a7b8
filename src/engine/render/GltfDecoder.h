#pragma once

#include "base/Bytes.h"
#include "engine/render/Mesh.h"

namespace vantor::engine {

/// What a mesh is made from. Being no engine object, it can be put together on any thread.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<VertexIndex> indices;
    std::vector<Mesh::SubMesh> subMeshes;
    bool hasNormals = true;

    Mesh& CreateMesh() const;
};

/// Gathers all the triangles in a .gltf or .glb file's scene, placed by their nodes, with a sub-mesh for each
/// primitive. The file's right-handed space is mirrored in x, and its texture coordinates are turned to start at the
/// bottom. Buffers must be embedded; materials, skins and animations are left out. Throws Error.
MeshData DecodeGltf(ByteView file);

} // namespace vantor::engine
