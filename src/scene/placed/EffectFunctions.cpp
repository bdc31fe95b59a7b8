/*
 * Applies the value of a curve tween to a transform's position, rotation or scale, or to a place
 * along a route. EffectFunction calls UpdateFun with the curve's value; those that move the object
 * also save its local position on creation and restore it when disabled.
 */
#include "scene/placed/EffectFunctions.h"

#include "base/Log.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "scene/placed/WaypointCircuit.h"

namespace vantor {

void MovingEffectFunction::OnCreate() {
    mOriginalPosition = GetTransform().GetLocalPosition();
}

void MovingEffectFunction::OnDisable() {
    Rewind();
    GetTransform().SetLocalPosition(mOriginalPosition);
}

void EffectFunctionPosition::ListFields(engine::FieldVisitor& fields) {
    EffectFunction::ListFields(fields);
    fields("fromPosition", fromPosition);
    fields("toPosition", toPosition);
}

void EffectFunctionPosition::UpdateFun(float curveValue) {
    // The mix is not clamped, so a curve may overshoot: from 0 to 10, a value of 1.2 gives 12.
    GetTransform().SetLocalPosition(glm::mix(fromPosition, toPosition, curveValue));
}

void EffectFunctionPath::ListFields(engine::FieldVisitor& fields) {
    EffectFunction::ListFields(fields);
    fields("circuit", circuit);
}

void EffectFunctionPath::OnCreate() {
    // Without this call the start would not be saved, and OnDisable would move the object
    // elsewhere.
    MovingEffectFunction::OnCreate();
    if (!circuit)
        circuit = GetComponent<WaypointCircuit>();
    // FindPlace has no route to search until this has measured it.
    if (circuit)
        circuit->Prepare();
}

void EffectFunctionPath::OnEnable() {
    if (!circuit)
        Log::Warning("EffectFunctionPath on '{}' has no route", GetName());
}

void EffectFunctionPath::UpdateFun(float curveValue) {
    if (const std::optional<Ray> place =
            circuit ? circuit->FindPlace(curveValue * circuit->GetLength()) : std::nullopt) {
        // Waypoints are measured in world space, so the world position is set here.
        GetTransform().SetPosition(place->origin);
        GetTransform().SetRotation(LookRotation(place->direction));
    }
}

void EffectFunctionRotate::ListFields(engine::FieldVisitor& fields) {
    EffectFunction::ListFields(fields);
    fields("fromRotation", fromRotation);
    fields("toRotation", toRotation);
}

void EffectFunctionRotate::UpdateFun(float curveValue) {
    // Mixing angles keeps whole turns: a quarter of the way from 0 to 720 is 180.
    GetTransform().SetLocalEulerAngles(glm::mix(fromRotation, toRotation, curveValue));
}

void EffectFunctionScale::ListFields(engine::FieldVisitor& fields) {
    EffectFunction::ListFields(fields);
    fields("fromScale", fromScale);
    fields("toScale", toScale);
}

void EffectFunctionScale::UpdateFun(float curveValue) {
    GetTransform().SetLocalScale(glm::mix(fromScale, toScale, curveValue));
}

} // namespace vantor
