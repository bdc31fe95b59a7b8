/*
 * Records the object's way as a list of timed points, dropping old ones and adding new ones on
 * each late update, and hands them to the strip newest first.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

Vec3 TrailRenderer::GetWorldPoint(int index) const {
    // With three points stored, index 1 reads mPoints[2], the newest, and index 3 reads
    // mPoints[0].
    return index == 0 ? GetTransform().GetPosition() : mPoints[mPoints.size() - index].position;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::GetTime();
    std::erase_if(mPoints, [&](const Point& point) { return now - point.time > Lifetime; });
    const Vec3 position = GetTransform().GetPosition();
    // Without the clamp, a negative distance would add a point on every update even at rest.
    if (mPoints.empty() || glm::distance(mPoints.back().position, position) > std::max(MinVertexDistance, 0.0f))
        mPoints.push_back({position, now});
}

void TrailRenderer::ListFields(FieldVisitor& fields) {
    RibbonRenderer::ListFields(fields);
    fields("time", Lifetime);
    fields("minVertexDistance", MinVertexDistance);
}

} // namespace vantor::engine
