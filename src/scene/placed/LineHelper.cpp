/*
 * Copies the positions of the listed transforms into the line renderer on update.
 */
#include "scene/placed/LineHelper.h"

#include "engine/particles/LineRenderer.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

void LineHelper::ListFields(engine::FieldVisitor& fields) {
    fields("points", points);
}

void LineHelper::OnUpdate() {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line)
        return;
    // Comes before the count, so that the loop meets no null and the line has no gaps.
    std::erase(points, nullptr);
    line->SetPositionCount(static_cast<int>(points.size()));
    for (int i = 0; i < line->GetPositionCount(); ++i)
        line->SetPosition(i, points[i]->GetPosition());
}

} // namespace vantor
