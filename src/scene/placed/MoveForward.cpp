/*
 * Moves the object in a straight line from its local position at enabling. It is not put back
 * afterwards, so another run starts from where the last one ended.
 */
#include "scene/placed/MoveForward.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

namespace vantor {

void MoveForward::ListFields(engine::FieldVisitor& fields) {
    fields("time", time);
    fields("dir", dir);
    fields("disableSceneObject", disableSceneObject);
}

void MoveForward::OnEnable() {
    mStart = GetTransform().GetLocalPosition();
    mElapsed = -engine::Time::GetDeltaTime(); // So that the first frame shows the start.
    // Keeps the division in OnUpdate from being by zero.
    time = std::max(time, 0.001f);
}

void MoveForward::OnUpdate() {
    mElapsed += engine::Time::GetDeltaTime();
    if (mElapsed <= time)
        GetTransform().SetLocalPosition(mStart + dir * Clamp01(mElapsed / time));
    else if (disableSceneObject)
        GetSceneObject().SetActive(false);
    else
        SetEnabled(false);
}

} // namespace vantor
