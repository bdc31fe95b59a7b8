#include "engine/navigation/NavBaker.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"

#include <Recast.h>

#include <memory>
#include <numeric>

namespace vantor::engine {
namespace {

constexpr int kMostCellsAcross = 8192;
constexpr int kMostCellsOfAgent = 100;

template <class T>
auto Own(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void Require(bool succeeded, std::string_view step) {
    if (!succeeded)
        throw Error("baking the navigation mesh failed at its {}", step);
}

rcConfig MakeConfig(std::span<const Vec3> triangles, const NavBakeSettings& settings) {
    if (triangles.empty() || triangles.size() % 3 != 0 || !std::all_of(triangles.begin(), triangles.end(), IsFinite))
        throw Error("there are no sound triangles to bake");

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableRadius = CeilToInt(settings.agentRadius / config.cs);
    config.walkableHeight = CeilToInt(settings.agentHeight / config.ch);
    config.walkableClimb = RoundToInt(settings.agentClimb / config.ch);
    if (!(config.cs > 0 && config.ch > 0) || config.walkableRadius < 0 || config.walkableRadius > kMostCellsOfAgent ||
        config.walkableHeight < 3 || config.walkableHeight > 2 * kMostCellsOfAgent || config.walkableClimb < 0 ||
        config.walkableClimb > config.walkableHeight)
        throw Error("the agent's measures do not suit the size of the cells");

    rcCalcBounds(&triangles[0].x, static_cast<int>(triangles.size()), config.bmin, config.bmax);
    config.bmin[1] -= config.ch;
    config.bmax[1] += config.ch;
    const auto cellsAlong = [&](int axis, float size) { return (config.bmax[axis] - config.bmin[axis]) / size; };
    if (std::max(cellsAlong(0, config.cs), cellsAlong(2, config.cs)) > kMostCellsAcross ||
        cellsAlong(1, config.ch) >= RC_SPAN_MAX_HEIGHT)
        throw Error("the ground is too large for cells of {} by {}", config.cs, config.ch);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // The library's customary values; lengths are cells unless they are multiplied here.
    config.maxEdgeLen = 48;
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = 2 * config.ch;
    return config;
}

/// The room above the ground, in cells, less what is too steep, too low or too near an edge.
auto FindWalkableCells(rcContext& context, const rcConfig& config, std::span<const Vec3> triangles, float maxSlope) {
    const int cornerCount = static_cast<int>(triangles.size());
    std::vector<int> indices(cornerCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(cornerCount / 3);
    rcMarkWalkableTriangles(&context, maxSlope, &triangles[0].x, cornerCount, indices.data(), cornerCount / 3,
                            areas.data());

    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch) &&
                rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), cornerCount / 3, *solid,
                                     config.walkableClimb),
            "cells");
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *open),
            "walkable cells");
    return open;
}

NavPolygons ToPolygons(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
    // Cells round the ground up by as much as one, and the relief is lifted by another; both are taken off again.
    NavPolygons ground;
    for (const unsigned short* cell = mesh.verts; cell != mesh.verts + 3 * mesh.nverts; cell += 3)
        ground.vertices.emplace_back(mesh.bmin[0] + cell[0] * mesh.cs, mesh.bmin[1] + (cell[1] - 1) * mesh.ch,
                                     mesh.bmin[2] + cell[2] * mesh.cs);

    for (int i = 0; i < mesh.npolys; ++i) {
        NavPolygons::Polygon& polygon = ground.polygons.emplace_back();
        const unsigned short* corners = mesh.polys + i * 2 * mesh.nvp;
        polygon.corners.assign(corners, std::find(corners, corners + mesh.nvp, RC_MESH_NULL_IDX));

        // A patch of relief lists the polygon's corners first, and then any points of its own.
        const unsigned* patch = detail.meshes + 4 * i;
        const unsigned firstPoint = patch[0], pointCount = patch[1], firstTriangle = patch[2], triangleCount = patch[3];
        if (pointCount <= polygon.corners.size())
            continue;
        std::vector<int> points = polygon.corners;
        while (points.size() < pointCount) {
            const float* point = detail.verts + 3 * (firstPoint + points.size());
            points.push_back(static_cast<int>(ground.vertices.size()));
            ground.vertices.emplace_back(point[0], point[1] - 2 * mesh.ch, point[2]);
        }
        for (unsigned triangle = firstTriangle; triangle < firstTriangle + triangleCount; ++triangle)
            for (int corner = 0; corner < 3; ++corner)
                polygon.relief.push_back(points.at(detail.tris[4 * triangle + corner]));
    }
    return ground;
}

} // namespace

void NavBakeSettings::ListFields(FieldVisitor& fields) {
    fields("agentRadius", agentRadius);
    fields("agentHeight", agentHeight);
    fields("agentClimb", agentClimb);
    fields("maxSlope", maxSlope);
    fields("cellSize", cellSize);
    fields("cellHeight", cellHeight);
}

NavPolygons BakeNavigation(std::span<const Vec3> triangles, const NavBakeSettings& settings) {
    const rcConfig config = MakeConfig(triangles, settings);
    rcContext context(false);
    const auto cells = FindWalkableCells(context, config, triangles, settings.maxSlope);
    Require(rcBuildDistanceField(&context, *cells) &&
                rcBuildRegions(&context, *cells, 0, config.minRegionArea, config.mergeRegionArea),
            "regions");

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, config.maxSimplificationError, config.maxEdgeLen, *contours), "outlines");
    if (contours->nconts == 0)
        throw Error("none of the ground is walkable");

    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, NavPolygons::kMaxCorners, *mesh), "polygons");
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(
        rcBuildPolyMeshDetail(&context, *mesh, *cells, config.detailSampleDist, config.detailSampleMaxError, *detail),
        "relief");
    return ToPolygons(*mesh, *detail);
}

} // namespace vantor::engine
