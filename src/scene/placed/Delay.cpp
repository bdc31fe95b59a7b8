/*
 * Hides the object on enabling and schedules a call that shows it again.
 */
#include "scene/placed/Delay.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

void Delay::ListFields(engine::FieldVisitor& fields) {
    fields("delayTime", delayTime);
}

void Delay::OnEnable() {
    if (mPlayed)
        return;
    constexpr std::string_view kShow = "Show";
    GetSceneObject().SetActive(false);
    CancelCalls(kShow);
    CallAfter(kShow, delayTime, [this] {
        // Set first, because SetActive runs OnEnable again, which would otherwise hide the object
        // anew.
        mPlayed = true;
        GetSceneObject().SetActive(true);
    });
}

} // namespace vantor
