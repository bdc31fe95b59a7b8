/*
 * Keeps a line's points, checks the indices that callers give, and supplies the points in world
 * space to the ribbon code.
 */
#include "engine/particles/LineRenderer.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > kMostPositions)
        throw Error("a line cannot have {} points", count);
    mPositions.resize(count);
}

int LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= GetPositionCount())
        throw Error("the line has no point {}", index);
    return index;
}

// The index is not checked here, as the ribbon code stays below GetPositionCount() and asks for
// nothing when it is 0.
Vec3 LineRenderer::GetWorldPoint(int index) const {
    return UseWorldSpace ? mPositions[index] : GetTransform().TransformPoint(mPositions[index]);
}

void LineRenderer::ListFields(FieldVisitor& fields) {
    RibbonRenderer::ListFields(fields);
    fields("useWorldSpace", UseWorldSpace);
    fields("positions", mPositions);
}

} // namespace vantor::engine
