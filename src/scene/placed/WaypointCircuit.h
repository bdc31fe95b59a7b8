#pragma once

#include "base/Geometry.h"
#include "engine/world/Transform.h"

#include <optional>

namespace vantor {

/// A closed route of straight legs through waypoints.
class WaypointCircuit : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> waypoints;

    /// Fixes the route where the waypoints stand now, so that they may be children of whatever travels it.
    void Prepare();

    float GetLength() const { return mLength; }
    /// The point at a distance along the route, and the direction of travel there; nothing if it has no length.
    std::optional<Ray> FindPlace(float distance) const;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    struct Leg {
        Ray ray;
        float start;
    };

    std::vector<Leg> mLegs;
    float mLength = 0;
};

} // namespace vantor
