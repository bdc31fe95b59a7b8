/*
 * Turns the bytes of a glTF file into one MeshData whose vertices are already placed in the scene.
 * DecodeGltf parses the file with tinygltf, then Gather walks the scene's nodes, multiplying
 * matrices down from the roots, and AddPrimitive appends vertices, indices and a sub-mesh to the
 * shared result. Accessors are read through Elements, whose constructor does the bounds checks
 * that its later reads rely on.
 */
#include "engine/render/GltfDecoder.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Text.h"

#include <glm/matrix.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace vantor::engine {
namespace {

/// Nodes may use one mesh many times over, so a small file can describe a huge result.
constexpr std::size_t kMaxVertices = 1 << 22;
constexpr std::size_t kMaxIndices = 1 << 24;

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Error("there is no {} {}", what, index);
    return list[index];
}

template <class T>
T Load(const unsigned char* bytes) {
    // The bytes may be unaligned, so they are copied instead of read through a cast pointer.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// The elements of an accessor, checked to lie inside their buffer, which the library does not do.
class Elements {
public:
    // The model must outlive this object, which keeps a reference and a pointer into it.
    Elements(const tinygltf::Model& model, int index) : mAccessor(At(model.accessors, index, "accessor")) {
        const tinygltf::BufferView& view = At(model.bufferViews, mAccessor.bufferView, "buffer view");
        const std::vector<unsigned char>& data = At(model.buffers, view.buffer, "buffer").data;
        mComponentSize = tinygltf::GetComponentSizeInBytes(mAccessor.componentType);
        mComponents = tinygltf::GetNumComponentsInType(mAccessor.type);
        if (mComponentSize < 1 || mComponents < 1 || mComponents > 4 || mAccessor.sparse.isSparse)
            throw Error("accessor {} is of an unsupported kind", index);

        const std::size_t size = mComponentSize * mComponents;
        // A stride of 0 means that the elements are packed tightly.
        mStride = view.byteStride ? view.byteStride : size;
        // Each test keeps the subtraction in the next from wrapping below zero. The last element
        // needs only its own size, not a full stride: 76 bytes with stride 32 and size 12 hold (76
        // - 12) / 32 + 1 = 3 elements.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset ||
            mAccessor.byteOffset > view.byteLength || size > view.byteLength - mAccessor.byteOffset ||
            mAccessor.count > (view.byteLength - mAccessor.byteOffset - size) / mStride + 1)
            throw Error("accessor {} reaches beyond its buffer", index);
        mFirst = data.data() + view.byteOffset + mAccessor.byteOffset;
    }

    std::size_t GetCount() const { return mAccessor.count; }

    VertexIndex GetInteger(std::size_t element, int component = 0) const {
        const unsigned char* bytes = Find(element, component);
        switch (mAccessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
        default: throw Error("the component type {} is not supported here", mAccessor.componentType);
        }
    }

    /// Integers are scaled to 0..1. A missing fourth component is 1.
    Vec4 GetVector(std::size_t element) const {
        Vec4 vector(0, 0, 0, 1);
        // The constructor allows at most 4 components, so the index stays inside the vector. Bytes
        // are divided by 2^8 - 1, so 51 becomes 0.2 and 255 becomes 1.
        for (int i = 0; i < mComponents; ++i)
            vector[i] = mAccessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT
                            ? Load<float>(Find(element, i))
                            : static_cast<float>(GetInteger(element, i) / (std::exp2(8 * mComponentSize) - 1));
        return vector;
    }

private:
    // Checks nothing: the element must be below GetCount() and the component below mComponents.
    const unsigned char* Find(std::size_t element, int component) const {
        return mFirst + element * mStride + component * mComponentSize;
    }

    const tinygltf::Accessor& mAccessor;
    const unsigned char* mFirst;
    std::size_t mStride;
    int mComponentSize;
    int mComponents;
};

tinygltf::Model Parse(ByteView file) {
    const bool isBinary = AsText(file).starts_with("glTF");
    // The library copies its document recursively; our own parser refuses one that is nested too deeply for that.
    constexpr std::size_t kBinaryHeader = 20;
    if (isBinary && file.size() < kBinaryHeader)
        throw Error("the file is cut short");
    // Only the exception matters here; the parsed value is dropped. A binary file has its JSON
    // after the first 20 bytes and the length of it at byte 12.
    Json::Parse(isBinary ? AsText(file).substr(kBinaryHeader, Load<std::uint32_t>(&file[12])) : AsText(file));

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    // Content names no files of the player's machine.
    loader.SetFsCallbacks({[](const std::string&, void*) { return false; },
                           [](const std::string& path, void*) { return path; },
                           [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }});
    tinygltf::Model model;
    std::string failure, warnings;
    const auto size = static_cast<unsigned>(file.size());
    if (!(isBinary ? loader.LoadBinaryFromMemory(&model, &failure, &warnings, file.data(), size)
                   : loader.LoadASCIIFromString(&model, &failure, &warnings, AsText(file).data(), size, "")))
        throw Error("{}", Trim(failure));
    return model;
}

Mat4 MatrixOf(const tinygltf::Node& node) {
    // Fields that the file leaves out are empty vectors here, so a length that does not match
    // keeps the default. Three numbers match a Vec3 (3 * 4 = 12 bytes), sixteen a Mat4.
    const auto copy = [](const std::vector<double>& from, auto to) {
        if (from.size() * sizeof(float) == sizeof to)
            std::copy(from.begin(), from.end(), reinterpret_cast<float*>(&to));
        return to;
    };
    const Vec4 turn = copy(node.rotation, Vec4(0, 0, 0, 1));
    // A matrix in the node wins over its translation, rotation and scale. The file stores a
    // rotation as x, y, z, w, while Quat takes w first.
    return copy(node.matrix, MakeTransform(copy(node.translation, Vec3()), Quat(turn.w, turn.x, turn.y, turn.z),
                                           copy(node.scale, Vec3(1))));
}

void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const Mat4& matrix,
                  MeshData& data) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
        throw Error("a primitive is not a list of triangles");
    const std::size_t count = Elements(model, primitive.attributes.at("POSITION")).GetCount();
    const std::size_t base = data.vertices.size();
    if (base + count > kMaxVertices)
        throw Error("more than {} vertices", kMaxVertices);
    data.vertices.resize(base + count);

    const auto read = [&](const char* name, auto store) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end())
            return false;
        const Elements elements(model, found->second);
        if (elements.GetCount() != count)
            throw Error("{} has {} elements for {} vertices", name, elements.GetCount(), count);
        for (std::size_t i = 0; i < count; ++i)
            store(data.vertices[base + i], elements.GetVector(i));
        return true;
    };
    // The inverse transpose keeps normals at right angles to their surface under uneven scale:
    // doubling x turns the direction (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into
    // (0.5, 1, 0), and their dot product is still 0.
    const Mat4 forNormals = glm::transpose(glm::inverse(matrix));
    read("POSITION", [&](Vertex& vertex, Vec4 value) {
        vertex.position = TransformPoint(matrix, value);
        if (!IsFinite(vertex.position))
            throw Error("a position is not finite");
    });
    read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
    read("TEXCOORD_1", [](Vertex& vertex, Vec4 value) { vertex.uv2 = {value.x, 1 - value.y, 0, 0}; });
    read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = ToColor32(ToColor(value)); });
    // One primitive without normals clears the flag for the whole mesh, and CreateMesh then
    // recalculates them. `&=` does not short-circuit, so later normals are still read and checked.
    data.hasNormals &= read(
        "NORMAL", [&](Vertex& vertex, Vec4 value) { vertex.normal = Normalized(TransformVector(forNormals, value)); });

    std::optional<Elements> indices;
    if (primitive.indices >= 0)
        indices.emplace(model, primitive.indices);
    const std::size_t corners = indices ? indices->GetCount() : count;
    if (corners % 3 != 0 || data.indices.size() + corners > kMaxIndices)
        throw Error("{} indices are too many, or no whole number of triangles", corners);
    data.subMeshes.push_back({static_cast<unsigned>(data.indices.size()), static_cast<unsigned>(corners)});
    for (std::size_t i = 0; i < corners; ++i) {
        const std::size_t index = indices ? indices->GetInteger(i) : i;
        if (index >= count)
            throw Error("index {} is beyond the {} vertices", index, count);
        data.indices.push_back(static_cast<VertexIndex>(base + index));
        // A negative determinant turns the winding over, so the triangle's last two corners are
        // swapped: 0, 1, 2 becomes 0, 2, 1. The mirror alone has -1; a node that mirrors again
        // brings it back to positive and keeps the order.
        if (i % 3 == 2 && glm::determinant(matrix) < 0)
            std::swap(data.indices.back(), data.indices.end()[-2]);
    }
}

MeshData Gather(const tinygltf::Model& model) {
    MeshData data;
    const auto addMesh = [&](const tinygltf::Mesh& mesh, const Mat4& matrix) {
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            AddPrimitive(model, primitive, matrix, data);
    };
    const Mat4 mirror = MakeTransform({}, {}, {-1, 1, 1});
    if (model.scenes.empty()) {
        for (const tinygltf::Mesh& mesh : model.meshes)
            addMesh(mesh, mirror);
        return data;
    }

    std::vector<std::pair<int, Mat4>> nodes;
    // defaultScene is -1 when the file names none, which selects scene 0.
    for (const int root : At(model.scenes, std::max(model.defaultScene, 0), "scene").nodes)
        nodes.emplace_back(root, mirror);
    // The list grows while it is walked, parents before children, so it is indexed: emplace_back
    // may move the entries.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A tree lists each node once at most. Two nodes that are each other's child give the list
        // 0, 1, 0, and 3 entries for 2 nodes stop the loop.
        if (nodes.size() > model.nodes.size())
            throw Error("the nodes do not form a tree");
        const tinygltf::Node& node = At(model.nodes, nodes[i].first, "node");
        const Mat4 matrix = nodes[i].second * MatrixOf(node);
        if (node.mesh >= 0)
            addMesh(At(model.meshes, node.mesh, "mesh"), matrix);
        for (const int child : node.children)
            nodes.emplace_back(child, matrix);
    }
    return data;
}

} // namespace

Mesh& MeshData::CreateMesh() const {
    Mesh& mesh = Create<Mesh>();
    mesh.Set(vertices, indices);
    mesh.SetSubMeshes(subMeshes);
    if (!hasNormals)
        mesh.RecalculateNormals();
    return mesh;
}

MeshData DecodeGltf(ByteView file) {
    // The library's exceptions and those thrown above leave as one Error with the same prefix.
    try {
        MeshData data = Gather(Parse(file));
        if (data.indices.empty())
            throw Error("there are no triangles");
        return data;
    } catch (const std::exception& failure) {
        throw Error("bad glTF: {}", failure.what());
    }
}

} // namespace vantor::engine
