#pragma once

#include "engine/navigation/NavPolygons.h"

#include <span>

namespace vantor::engine {

/// The walker that ground is baked for, and how finely. Lengths are world units.
struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// The highest step that it takes.
    float agentClimb = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    float cellSize = 0.25f;
    float cellHeight = 0.05f;

    void ListFields(FieldVisitor& fields);
};

/// Finds where the walker can stand on the triangles, given as three corners each with clockwise fronts. All of it
/// becomes area 0. Throws Error for unusable settings, ground too large for them, or none that is walkable.
NavPolygons BakeNavigation(std::span<const Vec3> triangles, const NavBakeSettings& settings);

} // namespace vantor::engine
