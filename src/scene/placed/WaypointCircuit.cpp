/*
 * Measures a closed route through waypoints and finds the place at a distance along it. Prepare
 * copies positions, so it must run again if waypoints move.
 */
#include "scene/placed/WaypointCircuit.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void WaypointCircuit::ListFields(engine::FieldVisitor& fields) {
    fields("waypoints", waypoints);
}

void WaypointCircuit::Prepare() {
    std::erase(waypoints, nullptr);
    mLegs.clear();
    mLength = 0;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const Vec3 from = waypoints[i]->GetPosition();
        const Vec3 to = waypoints[(i + 1) % waypoints.size()]->GetPosition();
        mLegs.push_back({{from, Normalized(to - from)}, mLength});
        mLength += glm::distance(from, to);
    }
}

std::optional<Ray> WaypointCircuit::FindPlace(float distance) const {
    if (!(mLength > 0))
        return std::nullopt;
    distance = Repeat(distance, mLength);
    // The last leg starting at or before the distance. With legs of 10, 20 and 10, a distance of
    // 45 wraps to 5, on the first leg.
    const Leg& leg = *std::find_if(mLegs.rbegin(), mLegs.rend(), [&](const Leg& l) { return l.start <= distance; });
    return Ray{leg.ray.PointAt(distance - leg.start), leg.ray.direction};
}

} // namespace vantor
