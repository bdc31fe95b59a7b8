/*
 * Scatters grass over the triangles of a mesh and returns it as a JSON document that holds the
 * tree's XML as a string. Make hands each triangle to Sow, which tries a number of random spots in
 * proportion to the area and drops those outside the radius or where the vertex alpha is low. What
 * remains gathers in one tree, which is saved after the last triangle.
 */
#include "base/Error.h"
#include "base/Json.h"
#include "engine/render/Mesh.h"
#include "engine/world/FieldVisitor.h"
#include "pack/RecipeFields.h"
#include "pack/SceneryRecipes.h"
#include "rendering/grass/SkarnOcTree.h"

namespace vantor::pack {
namespace {

using namespace engine;

// Whole numbers up to this size add up exactly in a float, which is what mTries is.
constexpr float kMaxTries = 1 << 24;

class GrassRecipe : public RecipeFields {
    void ListFields(FieldVisitor& fields) override {
        fields("mesh", mMesh);
        fields("position", mPosition);
        fields("radius", mRadius);
        fields("perSquareUnit", mPerSquareUnit);
        fields("sizes", mSizes);
    }

    Bytes Make() override {
        if (!mMesh)
            throw Error("the recipe needs \"mesh\"");
        const auto& vertices = mMesh->GetVertices();
        const auto& indices = mMesh->GetIndices();
        for (std::size_t i = 2; i < indices.size(); i += 3)
            Sow(vertices[indices[i - 2]], vertices[indices[i - 1]], vertices[indices[i]]);
        return ToBytes(fmt::format(R"({{"type": "SkarnGrassesData", "tree": {}}})", Json::Quote(mTree.SaveToXml())));
    }

    void Sow(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        // Adding a random fraction before rounding down keeps the average right for small
        // triangles: one that is due 0.3 tries gets one try in about three cases out of ten.
        const float tries = glm::length(glm::cross(ab, ac)) / 2 * mPerSquareUnit + Random(0, 1);
        // Counts tries over all the triangles, including those that come to nothing, and stops
        // before the loop starts, so a huge density fails early.
        if ((mTries += std::floor(tries)) >= kMaxTries)
            throw Error("the grass is too dense for a mesh of this size");
        for (int i = 0; i < TruncateToInt(tries); ++i) {
            // A pair whose sum is above 1 lies in the other half of the parallelogram and is
            // folded back: 0.7 and 0.6 become 0.3 and 0.4. The spots stay evenly spread without a
            // second draw.
            Vec2 share{Random(0, 1), Random(0, 1)};
            if (share.x + share.y > 1)
                share = 1.0f - share;
            const Vec3 spot = a.position + ab * share.x + ac * share.y;
            const float alpha = glm::dot(Vec3(a.color.a, b.color.a, c.color.a), Vec3(1 - share.x - share.y, share));
            // The radius is measured from the mesh's own origin, as mPosition is added only below.
            // An alpha of 0 keeps nothing, and one of 128 about half.
            if (glm::length(Horizontal(spot)) > mRadius || Random(0, 255) >= alpha)
                continue;
            const float degrees = Random(0, 360);
            mTree.AddObj({mPosition + spot, kUp, degrees, Random(mSizes.x, mSizes.y)});
        }
    }

    Ref<Mesh> mMesh;
    Vec3 mPosition;
    float mRadius = INFINITY;
    float mPerSquareUnit = 1;
    Vec2 mSizes{1};

    skarn_grass::SkarnOcTree mTree;
    float mTries = 0;
};

} // namespace

Bytes SowGrass(const Json& recipe, const InputReader& inputs) {
    return RecipeFields::CarryOut<GrassRecipe>(recipe, inputs);
}

} // namespace vantor::pack
