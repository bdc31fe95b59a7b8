#pragma once

#include "base/Geometry.h"
#include "engine/navigation/NavPolygons.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vantor::engine {

/// One bit for each area of the ground.
using AreaMask = std::uint32_t;
inline constexpr AreaMask kAllAreas = ~AreaMask{0};

/// One stretch of ground, ready for queries. Main thread only.
class NavSurface {
public:
    struct Spot {
        Vec3 position;
        /// From the point that was asked about.
        float distance = 0;
        unsigned polygon = 0;
    };

    /// Throws Error for ground that is malformed or too large.
    explicit NavSurface(const NavPolygons& ground);
    ~NavSurface();

    /// The nearest spot within `maxDistance`. For a point over or under a polygon, that is straight below or above.
    std::optional<Spot> FindNearest(const Vec3& point, float maxDistance, AreaMask areas) const;

    /// The corners of the way between two of its spots. If they are not connected, it ends as near as it gets.
    std::vector<Vec3> FindPath(const Spot& from, const Spot& to, AreaMask areas);

private:
    struct Detour;

    std::unique_ptr<Detour> mDetour;
    Bounds mBounds;
};

} // namespace vantor::engine
