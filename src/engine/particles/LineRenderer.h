#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace vantor::engine {

/// A strip through the points that it is given.
class LineRenderer final : public RibbonRenderer {
public:
    static constexpr int kMostPositions = 65536;

    /// Otherwise the points are in its transform's space.
    bool UseWorldSpace = true;

    int GetPositionCount() const override { return static_cast<int>(mPositions.size()); }
    /// New points are at the origin. These throw Error for a count or an index out of range.
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return mPositions[CheckIndex(index)]; }
    void SetPosition(int index, const Vec3& position) { mPositions[CheckIndex(index)] = position; }

    void ListFields(FieldVisitor& fields) override;

private:
    Vec3 GetWorldPoint(int index) const override;
    int CheckIndex(int index) const;

    std::vector<Vec3> mPositions;
};

} // namespace vantor::engine
