#include "engine/navigation/NavMesh.h"

#include "base/Error.h"
#include "base/Permanent.h"

#include <map>

namespace vantor::engine {
namespace {

using Surfaces = std::map<int, std::shared_ptr<NavSurface>>;

int gLastId = 0;

Surfaces& GetSurfaces() {
    static auto& surfaces = MakePermanent<Surfaces>();
    return surfaces;
}

struct Place {
    NavSurface* surface;
    NavSurface::Spot spot;
};

std::optional<Place> FindNearest(const Vec3& point, float maxDistance, AreaMask areas) {
    std::optional<Place> nearest;
    for (const auto& [id, surface] : GetSurfaces())
        if (const auto spot = surface->FindNearest(point, nearest ? nearest->spot.distance : maxDistance, areas))
            nearest = {surface.get(), *spot};
    return nearest;
}

} // namespace

int NavMesh::AddNavMeshData(const NavMeshData& data) {
    if (!data.GetSurface())
        throw Error("the navigation data '{}' is empty", data.GetName());
    GetSurfaces()[++gLastId] = data.GetSurface();
    return gLastId;
}

void NavMesh::RemoveNavMeshData(int id) {
    GetSurfaces().erase(id);
}

void NavMesh::RemoveAllNavMeshData() {
    GetSurfaces().clear();
}

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float maxDistance, AreaMask areas) {
    const std::optional<Place> place = FindNearest(point, maxDistance, areas);
    return place ? std::optional(place->spot.position) : std::nullopt;
}

std::vector<Vec3> NavMesh::CalculatePath(const Vec3& from, const Vec3& to, float reach, AreaMask areas) {
    const std::optional<Place> start = FindNearest(from, reach, areas);
    const auto end = start ? start->surface->FindNearest(to, reach, areas) : std::nullopt;
    return end ? start->surface->FindPath(start->spot, *end, areas) : std::vector<Vec3>();
}

} // namespace vantor::engine
