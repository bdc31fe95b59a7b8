#pragma once

#include "base/Math.h"

#include <string>
#include <vector>

namespace vantor::engine {

class FieldVisitor;

/// Walkable ground as content stores it: plain geometry in world space, which can be checked in full. Everything
/// that a query follows blindly, such as neighbours and search trees, is worked out from it on loading.
struct NavPolygons {
    static constexpr int kMaxCorners = 6;
    static constexpr int kAreaCount = 16;

    struct Polygon {
        /// Indices of the vertices of a convex outline. Polygons that share two of them are neighbours.
        std::vector<int> corners;
        /// The bit that selects it in a query's area mask.
        int area = 0;
        /// For uneven ground: triangles that cover the outline, as three indices each.
        std::vector<int> relief;

        void ListFields(FieldVisitor& fields);
    };

    std::vector<Vec3> vertices;
    std::vector<Polygon> polygons;

    void ListFields(FieldVisitor& fields);

    /// The document of a NavMeshData with this ground.
    std::string ToDocument() const;
};

} // namespace vantor::engine
