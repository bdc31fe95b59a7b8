#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace vantor::engine {

/// A strip from its object back along the way it has come.
class TrailRenderer final : public RibbonRenderer {
public:
    /// Seconds for which a point stays.
    float Lifetime = 5;
    /// How far the object moves before it leaves another point.
    float MinVertexDistance = 0.1f;

    /// The object's present place counts as the first, once it has left any point.
    int GetPositionCount() const override { return mPoints.empty() ? 0 : static_cast<int>(mPoints.size()) + 1; }
    /// For after a jump, so that no streak is drawn across it.
    void Clear() { mPoints.clear(); }

    void ListFields(FieldVisitor& fields) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    Vec3 GetWorldPoint(int index) const override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// The oldest first.
    std::vector<Point> mPoints;
};

} // namespace vantor::engine
