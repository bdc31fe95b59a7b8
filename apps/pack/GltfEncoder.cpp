/*
 * Writes a triangle mesh as a binary glTF file in memory. The vertices are first split into one
 * array per attribute and converted to the file's axes. AddAccessor then appends the arrays one
 * after another to a single buffer, and the accessor numbers it returns tie them to the one
 * primitive.
 */
#include "pack/GltfEncoder.h"

#include "base/Error.h"

#include <tiny_gltf.h>

#include <sstream>

namespace vantor::pack {
namespace {

/// Appends the elements to the one buffer, in a view of their own, and returns the number of their accessor.
template <class T>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& elements, int type, int componentType) {
    std::vector<unsigned char>& data = model.buffers.front().data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    // Must be read before the insert below, while the buffer's size is still where these elements
    // will start. With three indices and three vertices, the indices take bytes 0 to 11 and the
    // positions start at 12.
    view.byteOffset = data.size();
    view.byteLength = elements.size() * sizeof(T);
    const auto* first = reinterpret_cast<const unsigned char*>(elements.data());
    data.insert(data.end(), first, first + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.count = elements.size();
    accessor.type = type;
    accessor.componentType = componentType;
    // Colour bytes from 0 to 255 are to be read as 0 to 1; the floats and the indices are taken as
    // they are.
    accessor.normalized = componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    return static_cast<int>(model.accessors.size()) - 1;
}

} // namespace

Bytes EncodeGltf(std::span<const engine::Vertex> vertices, std::span<const engine::VertexIndex> indices) {
    if (indices.empty())
        throw Error("the mesh has no triangles");

    // The file's space is ours mirrored in x, which also turns each triangle round.
    const Vec3 mirror(-1, 1, 1);
    // Reading the whole list backwards turns every triangle round: 0 1 2 3 4 5 becomes 5 4 3 and 2
    // 1 0. The order of the triangles changes too, but not which corners belong together.
    const std::vector<engine::VertexIndex> corners(indices.rbegin(), indices.rend());
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    for (const engine::Vertex& vertex : vertices) {
        positions.push_back(vertex.position * mirror);
        normals.push_back(vertex.normal * mirror);
        // glTF measures v from the top of the image, so 0.25 becomes 0.75.
        uvs.emplace_back(vertex.uv.x, 1 - vertex.uv.y);
        colors.push_back(vertex.color);
    }

    tinygltf::Model model;
    model.asset.version = "2.0";
    model.buffers.emplace_back();
    tinygltf::Primitive& primitive = model.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = AddAccessor(model, corners, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    // The entries of a braced list are evaluated from left to right, so after the indices as
    // accessor 0 these get 1 to 4, in a fixed order.
    primitive.attributes = {
        {"POSITION", AddAccessor(model, positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT)},
        {"NORMAL", AddAccessor(model, normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT)},
        {"TEXCOORD_0", AddAccessor(model, uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT)},
        {"COLOR_0", AddAccessor(model, colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)},
    };

    std::ostringstream file;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, file, /*prettyPrint=*/false, /*writeBinary=*/true))
        throw Error("the mesh cannot be written");
    return ToBytes(file.str());
}

} // namespace vantor::pack
