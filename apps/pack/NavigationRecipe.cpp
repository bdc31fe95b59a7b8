/*
 * Bakes navigation data from a list of placed meshes. Each mesh adds its triangles, moved to their
 * final place, to one list of corners, and the engine bakes that list with the recipe's settings
 * into a document.
 */
#include "pack/NavigationRecipe.h"

#include "base/Error.h"
#include "engine/navigation/NavBaker.h"
#include "engine/render/Mesh.h"
#include "engine/world/FieldVisitor.h"
#include "pack/RecipeFields.h"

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

    // Appends three corners for each triangle. One or three negative scales mirror the mesh and
    // need the corners reversed, while two amount to a half turn and do not: [-1, 1, 1] is
    // reversed and [-1, -1, 1] is left as it is.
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

struct NavigationRecipe : RecipeFields {
    NavBakeSettings settings;
    std::vector<PlacedMesh> meshes;

    void ListFields(FieldVisitor& fields) override {
        // The settings list their own fields into the same visitor, so in the recipe they stand
        // beside "meshes" and not in an object of their own.
        settings.ListFields(fields);
        fields("meshes", meshes);
    }

    Bytes Make() override {
        std::vector<Vec3> triangles;
        for (const PlacedMesh& placed : meshes)
            placed.AppendTriangles(triangles);
        // The qualifier picks the engine's function over the one of the same name in this
        // namespace.
        return ToBytes(engine::BakeNavigation(triangles, settings).ToDocument());
    }
};

} // namespace

Bytes BakeNavigation(const Json& recipe, const InputReader& inputs) {
    return RecipeFields::CarryOut<NavigationRecipe>(recipe, inputs);
}

} // namespace vantor::pack
