#pragma once

#include "engine/navigation/NavMeshData.h"

namespace vantor::engine {

/// The ground that can be walked on now: all the data that has been added. No path leads from one lot to another.
class NavMesh {
public:
    /// The ground stays until it is removed by the number returned, even if its asset is unloaded.
    static int AddNavMeshData(const NavMeshData& data);
    static void RemoveNavMeshData(int id);
    static void RemoveAllNavMeshData();

    /// The nearest point of the ground within `maxDistance`.
    static std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, AreaMask areas = kAllAreas);

    /// The corners of the way between the points of the ground nearest to `from` and `to`, both ends included. If the
    /// two are not connected, it ends as near as it gets. Empty if either has no ground within `reach`.
    static std::vector<Vec3> CalculatePath(const Vec3& from, const Vec3& to, float reach, AreaMask areas = kAllAreas);
};

} // namespace vantor::engine
