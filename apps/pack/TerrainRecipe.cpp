/*
 * Lays a square grid of corners over the ground and encodes it as a mesh. For each corner, Make
 * has MakeCorner ask GetHeight for the height and GetColor for the colour at that height. The
 * height depends on nothing but the spot, so a normal can be found without the neighbouring
 * corners.
 */
#include "base/Error.h"
#include "engine/world/FieldVisitor.h"
#include "pack/GltfEncoder.h"
#include "pack/Polyline.h"
#include "pack/RecipeFields.h"
#include "pack/SceneryRecipes.h"

namespace vantor::pack {
namespace {

using namespace engine;

constexpr int kMaxCells = 1024;
/// The size of the middle cells, against those of an even grid.
constexpr float kFinest = 0.2f;
/// How much the brightness varies from corner to corner.
constexpr float kMottle = 0.05f;

struct Hill {
    Vec2 at;
    float radius = 1;
    float height = 0;

    void ListFields(FieldVisitor& fields) {
        fields("at", at);
        fields("radius", radius);
        fields("height", height);
    }
};

struct Band {
    float height = 0;
    Vec4 color{1};

    void ListFields(FieldVisitor& fields) {
        fields("height", height);
        fields("color", color);
    }
};

struct Trail {
    std::vector<Vec2> line;
    float width = 1;
    Vec4 color{1};

    void ListFields(FieldVisitor& fields) {
        fields("line", line);
        fields("width", width);
        fields("color", color);
    }
};

class TerrainRecipe : public RecipeFields {
    void ListFields(FieldVisitor& fields) override {
        fields("size", mSize);
        fields("cells", mCells);
        fields("height", mHeight);
        fields("hills", mHills);
        fields("bands", mBands);
        fields("trails", mTrails);
    }

    Bytes Make() override {
        // Zero cells would mean a division by zero below. The most, 1024, give 1025 * 1025 =
        // 1,050,625 corners.
        if (mCells < 1 || mCells > kMaxCells)
            throw Error("\"cells\" must be from 1 to {}", kMaxCells);
        const VertexIndex side = mCells + 1;
        std::vector<Vertex> vertices;
        std::vector<VertexIndex> indices;
        for (VertexIndex i = 0; i < side * side; ++i) {
            const Vec2 share = Vec2(i % side, i / side) * 2.0f / static_cast<float>(mCells) - 1.0f;
            // `share` runs from -1 to 1, and the cubic term draws the corners towards the middle
            // while the rim stays put. A share of 0.5 becomes 0.5 * (0.2 + 0.8 * 0.25) = 0.2, so
            // at size 100 it lies 10 from the centre instead of 25.
            vertices.push_back(MakeCorner(share * (kFinest + (1 - kFinest) * share * share) * mSize / 2.0f));
            // The last column and row have no cell beyond them. Both triangles run
            // counterclockwise as seen from above, so that they face up.
            if (i % side + 1 < side && i / side + 1 < side)
                indices.insert(indices.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
        }
        return EncodeGltf(vertices, indices);
    }

    Vertex MakeCorner(Vec2 spot) {
        constexpr float kStep = 0.1f;
        const float height = GetHeight(spot);
        // Only the colour is mottled. Alpha stays exact because it thins the grass that is sown on
        // the mesh.
        const Vec4 color = GetColor(spot, height) * Vec4(Vec3(1 + Random(-kMottle, kMottle)), 1);
        Vertex corner{{spot.x, height, spot.y}, spot / mSize + 0.5f, ToColor32(ToColor(color))};
        // Ground that rises by 0.1 over the step along x gives (-0.1, 0.1, 0), which leans back
        // from the slope by 45 degrees.
        corner.normal =
            Normalized({height - GetHeight(spot + Vec2(kStep, 0)), kStep, height - GetHeight(spot + Vec2(0, kStep))});
        return corner;
    }

    float GetHeight(Vec2 spot) const {
        float height = mHeight;
        // Overlapping hills add up, and a negative height digs a hollow. A hill of height -2 and
        // radius 10 gives -2 at its centre, -1 at a distance of 5 and nothing from 10 on.
        for (const Hill& hill : mHills)
            height += hill.height * (1 - glm::smoothstep(0.0f, hill.radius, glm::distance(spot, hill.at)));
        return height;
    }

    Vec4 GetColor(Vec2 spot, float height) const {
        Vec4 color = mBands.empty() ? Vec4(1) : mBands.front().color;
        // Each band has taken over fully at its own height, so the loop relies on heights that
        // ascend: smoothstep is undefined if its first edge is not below its second.
        for (std::size_t i = 1; i < mBands.size(); ++i)
            color = Lerp(color, mBands[i].color, glm::smoothstep(mBands[i - 1].height, mBands[i].height, height));
        for (const Trail& trail : mTrails) {
            // Measured in widths, so a trail 2 wide is solid up to 0.6 from its line, half blended
            // at 1 and gone at 1.4. A line of fewer than two points is infinitely far away and
            // leaves no mark.
            const float widths = DistanceToLine(spot, trail.line) / trail.width;
            color = Lerp(trail.color, color, glm::smoothstep(0.3f, 0.7f, widths));
        }
        return color;
    }

    float mSize = 100;
    int mCells = 64;
    float mHeight = 0;
    std::vector<Hill> mHills;
    std::vector<Band> mBands;
    std::vector<Trail> mTrails;
};

} // namespace

Bytes ShapeTerrain(const Json& recipe, const InputReader& inputs) {
    return RecipeFields::CarryOut<TerrainRecipe>(recipe, inputs);
}

} // namespace vantor::pack
