/*
 * Builds a flat-shaded model by turning profiles round the vertical axis. For every copy of a
 * part, PlaceCopy picks a placement, MakeRings lays out the corners and AddFacets joins
 * neighbouring rings with triangles. The triangles of all parts gather in mVertices, which
 * EncodeGltf writes at the end.
 */
#include "base/Error.h"
#include "base/Math.h"
#include "engine/world/FieldVisitor.h"
#include "pack/GltfEncoder.h"
#include "pack/RecipeFields.h"
#include "pack/SceneryRecipes.h"

#include <numeric>

namespace vantor::pack {
namespace {

using namespace engine;

constexpr double kMaxFacets = 1 << 18;
/// Copies that are this many degrees apart never line up.
constexpr float kGoldenAngle = 137.508f;

// A profile point holds the distance from the axis in x and the height in y. Points are meant to
// run from bottom to top, since the colours blend from the first height to the last.
struct Part {
    std::vector<Vec2> profile;
    int sides = 8;
    Vec4 color{1};
    /// Unset while its alpha is negative.
    Vec4 topColor{-1};
    float roughness = 0;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    int copies = 1;
    Vec2 spread;
    Vec2 sizes{1};
    float lean = 0;

    void ListFields(FieldVisitor& fields) {
        fields("profile", profile);
        fields("sides", sides);
        fields("color", color);
        fields("topColor", topColor);
        fields("roughness", roughness);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("copies", copies);
        fields("spread", spread);
        fields("sizes", sizes);
        fields("lean", lean);
    }
};

class ModelRecipe : public RecipeFields {
    void ListFields(FieldVisitor& fields) override { fields("parts", mParts); }

    Bytes Make() override {
        for (const Part& part : mParts) {
            // Starting with 1.0 makes the whole product a double, so large counts meet the limit
            // instead of overflowing an int. Eight sides, 100 copies and 5 points count as 4000.
            const double facets = 1.0 * part.sides * part.copies * static_cast<double>(part.profile.size());
            if (part.profile.size() < 2 || part.sides < 2 || facets > kMaxFacets)
                throw Error("a part needs two points, two sides, and at most {} facets", kMaxFacets);
            for (int copy = 0; copy < part.copies; ++copy)
                AddFacets(part, MakeRings(part, PlaceCopy(part, copy)));
        }
        std::vector<VertexIndex> indices(mVertices.size());
        // Corners are not shared between triangles, so the indices simply count up.
        std::iota(indices.begin(), indices.end(), 0);
        return EncodeGltf(mVertices, indices);
    }

    Mat4 PlaceCopy(const Part& part, int copy) {
        const Quat heading = AngleAxis(kGoldenAngle * static_cast<float>(copy), kUp);
        const Vec3 offset = heading * kForward * Random(part.spread.x, part.spread.y);
        // The tilt comes before the heading, so a copy leans along the same line on which its
        // offset moves it out.
        const Quat leaning = heading * AngleAxis(Random(0, part.lean), kRight);
        const float size = Random(part.sizes.x, part.sizes.y);
        return MakeTransform(part.position + offset, leaning * part.rotation, part.scale * size);
    }

    /// One ring of corners for each point of the profile.
    std::vector<Vertex> MakeRings(const Part& part, const Mat4& placement) {
        const float bottom = part.profile.front().y, height = part.profile.back().y - bottom;
        const Vec4 topColor = part.topColor.a < 0 ? part.color : part.topColor;
        std::vector<Vertex> rings;
        for (const Vec2& point : part.profile)
            for (int side = 0; side < part.sides; ++side) {
                // The half step puts the middle of a side, not a corner, straight ahead: with 8
                // sides the corners lie at 22.5 degrees, 67.5 and so on.
                const float u = (static_cast<float>(side) + 0.5f) / static_cast<float>(part.sides);
                // A profile with no height takes the bottom colour throughout. The clamp is for
                // points below the first or above the last.
                const float v = height > 0 ? Clamp01((point.y - bottom) / height) : 0;
                // The shift grows with the distance from the axis, so points on the axis stay
                // together and AddTriangle can drop the empty triangles there. With a roughness of
                // 0.1 and a radius of 2, a corner moves up to 0.2 sideways and 0.1 up or down.
                const Vec3 shift = Vec3{Random(-1, 1), Random(-0.5f, 0.5f), Random(-1, 1)} * part.roughness * point.x;
                const Vec3 corner = AngleAxis(360 * u, kUp) * Vec3(0, point.y, point.x) + shift;
                rings.push_back(
                    {TransformPoint(placement, corner), {u, v}, ToColor32(ToColor(Lerp(part.color, topColor, v)))});
            }
        return rings;
    }

    void AddFacets(const Part& part, const std::vector<Vertex>& rings) {
        const std::size_t sides = part.sides;
        for (std::size_t i = 0; i + sides < rings.size(); ++i) {
            // The next corner in the same ring, going back to the ring's start after its last:
            // with 8 sides, 15 leads to 8.
            const std::size_t next = i - i % sides + (i + 1) % sides;
            AddTriangle(rings[i], rings[next], rings[next + sides]);
            AddTriangle(rings[i], rings[next + sides], rings[i + sides]);
        }
    }

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        // Where the profile meets the axis, one triangle of each facet has no area.
        if (const Vec3 normal = TriangleNormal(a.position, b.position, c.position); normal != Vec3())
            for (const Vertex& corner : {a, b, c})
                mVertices.emplace_back(corner).normal = normal;
    }

    std::vector<Part> mParts;
    std::vector<Vertex> mVertices;
};

} // namespace

Bytes TurnModel(const Json& recipe, const InputReader& inputs) {
    return RecipeFields::CarryOut<ModelRecipe>(recipe, inputs);
}

} // namespace vantor::pack
