#include "pack/NavigationRecipe.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/navigation/NavBaker.h"
#include "engine/render/GltfDecoder.h"
#include "engine/world/JsonFieldReader.h"

namespace vantor::pack {
namespace {

using namespace engine;

struct PlacedMesh {
    Ref<Mesh> mesh;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    void ListFields(FieldVisitor& fields) {
        fields("mesh", mesh);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }

    void AppendTriangles(std::vector<Vec3>& triangles) const {
        if (!mesh)
            throw Error("one of the meshes is missing");
        std::vector<Vec3> corners = mesh->GetTriangleCorners();
        // A mirrored mesh would otherwise face inwards.
        if (scale.x * scale.y * scale.z < 0)
            std::reverse(corners.begin(), corners.end());
        const Mat4 placement = MakeTransform(position, rotation, scale);
        for (const Vec3& corner : corners)
            triangles.push_back(TransformPoint(placement, corner));
    }
};

struct NavigationRecipe : Asset {
    NavBakeSettings settings;
    std::vector<PlacedMesh> meshes;

    void ListFields(FieldVisitor& fields) override {
        settings.ListFields(fields);
        fields("meshes", meshes);
    }
};

} // namespace

Bytes BakeNavigation(const Json& recipe, const InputReader& inputs) {
    auto& source = Create<NavigationRecipe>();
    std::vector<Ref<Object>> made{source};
    const ScopeExit release([&] {
        for (Ref<Object>& object : made)
            DestroyNow(object);
    });
    JsonFieldReader::Read(source, recipe, [&](std::string_view name, const ClassInfo& type) {
        if (name.starts_with(kBuiltinPrefix))
            return ResolveBuiltinReference(name, type);
        return made.emplace_back(DecodeGltf(inputs(name)).CreateMesh()).Get();
    });

    std::vector<Vec3> triangles;
    for (const PlacedMesh& placed : source.meshes)
        placed.AppendTriangles(triangles);
    return ToBytes(engine::BakeNavigation(triangles, source.settings).ToDocument());
}

} // namespace vantor::pack
