#include "engine/navigation/NavSurface.h"

#include "base/Error.h"
#include "engine/navigation/NavTileBuilder.h"

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include <utility>

namespace vantor::engine {
namespace {

/// Farther than this from the ground, Detour's squared distances would lose all precision and then overflow.
constexpr float kFarthestQuery = 1e6f;

dtQueryFilter MakeFilter(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

class NearestFinder final : public dtPolyQuery {
public:
    NearestFinder(const dtNavMeshQuery& query, const Vec3& point, float maxDistance)
        : mQuery(query), mPoint(point), mLimit(maxDistance) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (int i = 0; i < count; ++i) {
            Vec3 position;
            const bool found = dtStatusSucceed(mQuery.closestPointOnPoly(polygons[i], &mPoint.x, &position.x, nullptr));
            if (const float distance = glm::distance(position, mPoint); found && distance <= mLimit) {
                Nearest = {position, distance, polygons[i]};
                mLimit = distance;
            }
        }
    }

    std::optional<NavSurface::Spot> Nearest;

private:
    const dtNavMeshQuery& mQuery;
    Vec3 mPoint;
    float mLimit;
};

} // namespace

struct NavSurface::Detour {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    /// Room for a way through every polygon.
    std::vector<dtPolyRef> corridor;
};

NavSurface::NavSurface(const NavPolygons& ground) : mDetour(std::make_unique<Detour>()) {
    BuildNavTile(ground, mDetour->mesh);
    const dtMeshHeader& tile = *std::as_const(mDetour->mesh).getTile(0)->header;
    mBounds = Bounds::FromMinMax(glm::make_vec3(tile.bmin), glm::make_vec3(tile.bmax));
    mDetour->corridor.resize(tile.polyCount);
    if (dtStatusFailed(mDetour->query.init(&mDetour->mesh, std::max(tile.polyCount, 64))))
        throw Error("the navigation mesh cannot be searched");
}

NavSurface::~NavSurface() = default;

std::optional<NavSurface::Spot> NavSurface::FindNearest(const Vec3& point, float maxDistance, AreaMask areas) const {
    const Bounds reach{point, Vec3(std::min(maxDistance, kFarthestQuery))};
    if (!(maxDistance >= 0) || !reach.Intersects(mBounds))
        return std::nullopt;

    // Detour visits every place for a tile that the box covers, so it is cut down to the one there is.
    const Bounds box = Bounds::FromMinMax(glm::max(reach.Min(), mBounds.Min()), glm::min(reach.Max(), mBounds.Max()));
    const dtQueryFilter filter = MakeFilter(areas);
    NearestFinder finder(mDetour->query, point, maxDistance);
    mDetour->query.queryPolygons(&box.center.x, &box.extents.x, &filter, &finder);
    return finder.Nearest;
}

std::vector<Vec3> NavSurface::FindPath(const Spot& from, const Spot& to, AreaMask areas) {
    const dtNavMeshQuery& query = mDetour->query;
    std::vector<dtPolyRef>& corridor = mDetour->corridor;
    const dtQueryFilter filter = MakeFilter(areas);
    int length = 0;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, corridor.data(), &length,
                   static_cast<int>(corridor.size()));
    if (length == 0)
        return {};

    Vec3 end = to.position;
    if (corridor[length - 1] != to.polygon)
        query.closestPointOnPoly(corridor[length - 1], &to.position.x, &end.x, nullptr);
    std::vector<Vec3> corners(length + 2);
    int count = 0;
    query.findStraightPath(&from.position.x, &end.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                           static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

} // namespace vantor::engine
