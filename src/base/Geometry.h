#pragma once

#include "base/Math.h"

#include <array>

namespace vantor {

/// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; `extents` is half its size.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
    bool Contains(const Vec3& point) const { return Intersects({point, {}}); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest box around this one after it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;
    float distance = 0;

    /// Positive on the side that the normal points to.
    float DistanceTo(const Vec3& point) const { return glm::dot(normal, point) + distance; }
};

/// What a camera sees: the left, right, bottom, top, near and far planes, facing inwards.
struct Frustum {
    std::array<Plane, 6> planes;

    static Frustum FromMatrix(const Mat4& worldToClip);

    /// Conservative: a box just outside an edge may pass.
    bool Intersects(const Bounds& box) const {
        for (const Plane& plane : planes)
            if (plane.DistanceTo(box.center) + glm::dot(glm::abs(plane.normal), box.extents) < 0)
                return false;
        return true;
    }
};

} // namespace vantor
