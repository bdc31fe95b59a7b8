/*
 * Turns navigation polygons into the flat arrays that Detour builds one tile from, and loads that
 * tile into a mesh. The constructor of TileArrays lays the grid first, since corners are stored as
 * its cells, and then gives each polygon a record, an area bit and a patch of triangles, so entry
 * n of each belongs to polygon n. GetParameters only points into these arrays, so they have to
 * outlive the building of the tile.
 */
#include "engine/navigation/NavTileBuilder.h"

#include "base/Error.h"
#include "base/Geometry.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <glm/gtc/type_precision.hpp>

#include <map>
#include <set>

namespace vantor::engine {
namespace {

constexpr int kMaxCorners = NavPolygons::kMaxCorners;
// Detour marks a border by the top bit of a neighbour entry, so a polygon's index has to stay
// below 0x8000.
constexpr std::size_t kMostPolygons = 0x7FFF;
constexpr std::size_t kMostVertices = 0xFFFE;
// Detour counts the points and the triangles of a patch in single bytes.
constexpr std::size_t kMostPerRelief = 0xFF;
constexpr unsigned short kNone = 0xFFFF;
constexpr float kFarthest = 1e5f;

using Edge = std::pair<int, int>;

/// The arrays that Detour makes a tile from.
class TileArrays {
public:
    explicit TileArrays(const NavPolygons& ground) : mGround(ground) {
        if (ground.polygons.empty() || ground.polygons.size() > kMostPolygons)
            throw Error("a navigation mesh cannot have {} polygons", ground.polygons.size());
        MakeGrid();
        for (const NavPolygons::Polygon& polygon : ground.polygons) {
            const std::vector<int> corners = GetOutline(polygon);
            AddPolygon(corners, polygon.area);
            AddRelief(corners, polygon.relief);
        }
    }

    dtNavMeshCreateParams GetParameters() const {
        dtNavMeshCreateParams tile{};
        tile.verts = &mCells[0].x;
        tile.vertCount = static_cast<int>(mCells.size());
        tile.polys = mPolygons.data();
        tile.polyFlags = mAreaBits.data();
        tile.polyAreas = mCostClasses.data();
        tile.polyCount = static_cast<int>(mAreaBits.size());
        tile.nvp = kMaxCorners;
        tile.detailMeshes = &mPatches[0].x;
        tile.detailVerts = &mPoints[0].x;
        tile.detailVertsCount = static_cast<int>(mPoints.size());
        tile.detailTris = &mTriangles[0].x;
        tile.detailTriCount = static_cast<int>(mTriangles.size());
        std::copy_n(&mLow.x, 3, tile.bmin);
        std::copy_n(&mHigh.x, 3, tile.bmax);
        tile.cs = tile.ch = mCellSize;
        tile.buildBvTree = true;
        return tile;
    }

private:
    /// Corners become 16-bit cells. A cell size that is a power of two keeps round coordinates exact.
    void MakeGrid() {
        mLow = mHigh = GetVertex(0);
        for (const Vec3& vertex : mGround.vertices) {
            if (!Bounds{{}, Vec3(kFarthest)}.Contains(vertex))
                throw Error("a navigation vertex lies more than {} from the origin", kFarthest);
            mLow = glm::min(mLow, vertex);
            mHigh = glm::max(mHigh, vertex);
        }
        // The origin of the grid is whole as well, and the margin makes each side at least 2, so
        // the logarithm never gets zero.
        mLow = glm::floor(mLow) - 1.0f;
        mHigh = glm::ceil(mHigh) + 1.0f;
        const Vec3 size = mHigh - mLow;
        // The largest side takes at most 60,000 cells, which fits 16 bits. Ground from 0 to 100
        // has a side of 102 with its margins; the logarithm of 102 / 60,000 is about -9.2 and
        // rounds up to -9, so a cell is 1/512 and the side takes 52,224.
        mCellSize = std::exp2(std::ceil(std::log2(std::max({size.x, size.y, size.z}) / 60'000)));
    }

    const Vec3& GetVertex(int index) const {
        if (index < 0 || index >= std::ssize(mGround.vertices))
            throw Error("a navigation mesh lacks its vertex {}", index);
        return mGround.vertices[index];
    }

    /// Clockwise seen from above, as paths are straightened.
    std::vector<int> GetOutline(const NavPolygons::Polygon& polygon) const {
        std::vector<int> corners = polygon.corners;
        if (corners.size() < 3 || corners.size() > kMaxCorners ||
            std::set(corners.begin(), corners.end()).size() != corners.size())
            throw Error("a navigation polygon needs 3 to {} different corners", kMaxCorners);
        const Vec3& first = GetVertex(corners[0]);
        // Twice the signed area seen from above. In x and z, (0,0), (0,1), (1,1) gives 1 and
        // stays, while (0,0), (1,1), (0,1) gives -1 and is reversed. AddPolygon needs this common
        // direction to find neighbours.
        float area = 0;
        for (std::size_t i = 2; i < corners.size(); ++i)
            area += glm::cross(GetVertex(corners[i - 1]) - first, GetVertex(corners[i]) - first).y;
        if (area < 0)
            std::reverse(corners.begin(), corners.end());
        return corners;
    }

    unsigned short AddCorner(int index) {
        // Polygons that share a vertex get the same corner index, which is the number of cells
        // before it was added.
        const auto [known, isNew] = mCellOfVertex.emplace(index, static_cast<unsigned short>(mCells.size()));
        if (isNew)
            mCells.emplace_back(glm::round((GetVertex(index) - mLow) / mCellSize));
        if (mCells.size() > kMostVertices)
            throw Error("a navigation mesh cannot have more than {} corners", kMostVertices);
        return known->second;
    }

    /// A polygon's record is its corners, and then the neighbour beyond the edge that starts at each.
    void AddPolygon(const std::vector<int>& corners, int area) {
        if (area < 0 || area >= NavPolygons::kAreaCount)
            throw Error("there is no navigation area {}", area);
        constexpr std::size_t kRecordSize = 2 * kMaxCorners;
        const std::size_t record = mPolygons.size();
        mPolygons.resize(record + kRecordSize, kNone);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            mPolygons[record + i] = AddCorner(corners[i]);
            const int next = corners[(i + 1) % corners.size()];
            const std::size_t neighbour = record + kMaxCorners + i;
            // Neighbours run along their common edge in opposite directions, so a to b looks for b
            // to a. Taking out the match lets an edge join no more than two polygons.
            if (const auto other = mOpenEdges.extract({next, corners[i]})) {
                // The place of an entry tells its polygon. Were kMaxCorners 6, records would be 12
                // long, and place 31 would be edge 1 of polygon 2.
                mPolygons[neighbour] = static_cast<unsigned short>(other.mapped() / kRecordSize);
                mPolygons[other.mapped()] = static_cast<unsigned short>(record / kRecordSize);
            } else {
                mOpenEdges[{corners[i], next}] = neighbour;
            }
        }
        // Detour's query filter tests these flags against a mask; area 3 becomes 8. The cost class
        // is the same for all polygons.
        mAreaBits.push_back(static_cast<unsigned short>(1 << area));
        mCostClasses.push_back(0);
    }

    void AddRelief(const std::vector<int>& corners, std::vector<int> relief) {
        if (relief.empty())
            for (std::size_t i = 2; i < corners.size(); ++i)
                relief.insert(relief.end(), {corners[0], corners[i - 1], corners[i]});
        if (relief.size() % 3 != 0 || relief.size() / 3 > kMostPerRelief)
            throw Error("a polygon's relief needs 1 to {} whole triangles", kMostPerRelief);

        // The edge from point i to the next one in its triangle, smaller index first, so that both
        // triangles at an edge name it alike.
        const auto edgeAt = [&](std::size_t i) -> Edge {
            return std::minmax(relief[i], relief[i - i % 3 + (i + 1) % 3]);
        };
        std::map<Edge, int> uses;
        for (std::size_t i = 0; i < relief.size(); ++i)
            ++uses[edgeAt(i)];

        // A triangle's record is three points of the patch, corners first, and then which edges are on the rim.
        std::vector<int> points = corners;
        const std::size_t firstTriangle = mTriangles.size();
        bool hasRim = false;
        for (std::size_t i = 0; i < relief.size(); ++i) {
            glm::u8vec4& triangle = i % 3 == 0 ? mTriangles.emplace_back(0) : mTriangles.back();
            const auto point = std::find(points.begin(), points.end(), relief[i]);
            // A new point gets the index it will have once pushed. One too large for a byte means
            // too many points, which the check after the loop refuses.
            triangle[i % 3] = static_cast<std::uint8_t>(point - points.begin());
            if (point == points.end())
                points.push_back(relief[i]);
            if (uses[edgeAt(i)] == 1) {
                triangle.w |= DT_DETAIL_EDGE_BOUNDARY << 2 * (i % 3);
                hasRim = true;
            }
        }
        // Detour looks for the nearest rim edge of a patch. A closed relief, such as the four
        // faces of a tetrahedron, uses each edge twice and has none.
        if (!hasRim || points.size() > kMostPerRelief)
            throw Error("a polygon's relief needs a rim and at most {} points", kMostPerRelief);
        // First point, point count, first triangle, triangle count. The first point is right only
        // before the points are added.
        mPatches.emplace_back(mPoints.size(), points.size(), firstTriangle, relief.size() / 3);
        for (const int point : points)
            mPoints.push_back(GetVertex(point));
    }

    const NavPolygons& mGround;
    Vec3 mLow, mHigh;
    float mCellSize = 0;
    std::map<int, unsigned short> mCellOfVertex;
    /// Edges that have no neighbour yet, and where in mPolygons it would go.
    std::map<Edge, std::size_t> mOpenEdges;

    std::vector<glm::u16vec3> mCells;
    std::vector<unsigned short> mPolygons;
    std::vector<unsigned short> mAreaBits;
    std::vector<unsigned char> mCostClasses;
    std::vector<glm::uvec4> mPatches;
    std::vector<Vec3> mPoints;
    std::vector<glm::u8vec4> mTriangles;
};

} // namespace

void BuildNavTile(const NavPolygons& ground, dtNavMesh& mesh) {
    const TileArrays arrays(ground);
    dtNavMeshCreateParams parameters = arrays.GetParameters();
    unsigned char* tile = nullptr;
    int size = 0;
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds. Until then it is freed
    // here, and dtFree accepts the null of a failed creation.
    if (!dtCreateNavMeshData(&parameters, &tile, &size) || dtStatusFailed(mesh.init(tile, size, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        throw Error("the navigation mesh cannot be built");
    }
}

} // namespace vantor::engine
