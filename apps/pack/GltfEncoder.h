#pragma once

#include "base/Bytes.h"
#include "engine/render/Vertex.h"

namespace vantor::pack {

/// A .glb file that DecodeGltf reads back as these triangles: their positions, normals, colours and first texture
/// coordinates. Throws Error if there are none.
Bytes EncodeGltf(std::span<const engine::Vertex> vertices, std::span<const engine::VertexIndex> indices);

} // namespace vantor::pack
