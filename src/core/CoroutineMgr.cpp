/*
 * Hands routines to a component on a scene object that is created at the first start. Until then
 * the two stop calls do nothing, since there is no component to ask.
 */
#include "core/CoroutineMgr.h"

#include "engine/world/SceneObject.h"

namespace vantor {

engine::RoutineId CoroutineMgr::StartCoroutine(engine::Routine routine) {
    if (!sCore) {
        engine::SceneObject& object = engine::SceneObject::Create("CoroutineMgr");
        object.KeepAcrossScenes();
        sCore = object.AddComponent<CoroutineCore>();
    }
    return sCore->StartRoutine(std::move(routine));
}

void CoroutineMgr::StopCoroutine(engine::RoutineId id) {
    if (sCore)
        sCore->StopRoutine(id);
}

void CoroutineMgr::StopAllCoroutines() {
    if (sCore)
        sCore->StopAllRoutines();
}

} // namespace vantor
