/*
 * Builds each shape from grids of vertices that AddGrid appends to the mesh. AddSquare lays a grid
 * flat, AddTurned wraps one round the y axis along an outline, and AddRounded makes the outline of
 * spheres and capsules. Each grid counts its indices from the vertices already there, so a shape
 * can be put together from several.
 */
#include "engine/render/Primitives.h"

#include "engine/render/Mesh.h"

namespace vantor::engine {
namespace {

constexpr int kSegments = 24;

/// Seen from the front, columns run to the right and rows upwards. `place` gives the position and the normal.
template <class Place>
void AddGrid(Mesh& mesh, int columns, int rows, Place place) {
    const auto base = static_cast<VertexIndex>(mesh.GetVertices().size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            Vertex vertex{.uv = Vec2(column, row) / Vec2(columns, rows)};
            vertex.uv2 = Vec4(vertex.uv, 0, 0);
            // Comes after the uv is set, because the callers work out the position from it.
            place(vertex, row);
            mesh.EditVertices().push_back(vertex);
            if (row < rows && column < columns) {
                // A row holds columns + 1 vertices. A single cell in an empty mesh has low 0 and
                // high 2, which gives 0, 2, 3 and 3, 1, 0.
                const VertexIndex low = base + row * (columns + 1) + column, high = low + columns + 1;
                mesh.EditIndices().insert(mesh.GetIndices().end(), {low, high, high + 1, high + 1, low + 1, low});
            }
        }
}

void AddSquare(Mesh& mesh, const Vec3& normal, float distance, float size, int cells) {
    // For a vertical normal, kUp would be parallel to it and make the cross product zero, so
    // forward or backward takes its place.
    const Vec3 up = normal.y == 0 ? kUp : kForward * normal.y;
    const Vec3 right = glm::cross(normal, up);
    AddGrid(mesh, cells, cells, [&](Vertex& vertex, int) {
        // Taking 0.5 from the uv centres the square: size 10 runs from -5 to 5.
        vertex.position = normal * distance + (right * (vertex.uv.x - 0.5f) + up * (vertex.uv.y - 0.5f)) * size;
        vertex.normal = normal;
    });
}

/// A point of an outline that is turned about the y axis; x is the distance from it.
struct Ring {
    Vec2 position;
    Vec2 normal;
};

// The order of the rings decides which way the faces look. The first and last columns share their
// positions but have uv.x 0 and 1, so a texture goes round exactly once.
void AddTurned(Mesh& mesh, const std::vector<Ring>& bottomUp) {
    AddGrid(mesh, kSegments, static_cast<int>(bottomUp.size()) - 1, [&](Vertex& vertex, int row) {
        const Vec3 outwards(std::cos(2 * kPi * vertex.uv.x), 0, std::sin(2 * kPi * vertex.uv.x));
        const Ring& ring = bottomUp[row];
        vertex.position = outwards * ring.position.x + kUp * ring.position.y;
        vertex.normal = outwards * ring.normal.x + kUp * ring.normal.y;
    });
}

/// Two half spheres whose centres are `gap` apart.
void AddRounded(Mesh& mesh, float gap) {
    constexpr int kRingsPerHalf = 8;
    std::vector<Ring> rings;
    const auto add = [&](int step, float center) {
        const float latitude = kPi / 2 * step / kRingsPerHalf;
        const Vec2 normal(std::cos(latitude), std::sin(latitude));
        rings.push_back({normal * 0.5f + Vec2(0, center), normal});
    };
    for (int step = -kRingsPerHalf; step <= 0; ++step)
        add(step, -gap / 2);
    // Without a gap the equator would be there twice, so it is skipped, leaving 17 rings. With
    // one, the two equators bound the straight side, making 18.
    for (int step = gap > 0 ? 0 : 1; step <= kRingsPerHalf; ++step)
        add(step, gap / 2);
    AddTurned(mesh, rings);
}

} // namespace

void BuildPrimitive(Primitive primitive, Mesh& mesh) {
    switch (primitive) {
    case Primitive::Quad: return AddSquare(mesh, -kForward, 0, 1, 1);
    case Primitive::Plane: return AddSquare(mesh, kUp, 0, 10, 10);
    case Primitive::Cube:
        for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward})
            AddSquare(mesh, normal, 0.5f, 1, 1);
        return;
    case Primitive::Sphere: return AddRounded(mesh, 0);
    case Primitive::Capsule: return AddRounded(mesh, 1);
    case Primitive::Cylinder:
        // Separate grids give each rim two normals, and so a hard edge. The bottom runs from
        // centre to rim and the top from rim to centre, which turns both outwards.
        AddTurned(mesh, {{{0, -1}, {0, -1}}, {{0.5f, -1}, {0, -1}}});
        AddTurned(mesh, {{{0.5f, -1}, {1, 0}}, {{0.5f, 1}, {1, 0}}});
        AddTurned(mesh, {{{0.5f, 1}, {0, 1}}, {{0, 1}, {0, 1}}});
    }
}

} // namespace vantor::engine
