/*
 * Finds what lies under a pointer event and offers it to a callback, hit by hit, until one takes
 * it. PassClick makes two such passes, each with its own raycast.
 */
#include "ui/input/EventRelay.h"

#include "base/ScopeExit.h"
#include "engine/canvas/events/Raycaster.h"

namespace vantor {

using namespace engine;

void EventRelay::OfferBelow(const PointerEvent& event, const std::function<bool(SceneObject&)>& take) {
    // Stacked relays would otherwise hand an event round for ever.
    if (std::exchange(mOffering, true))
        return;
    const ScopeExit done([this] { mOffering = false; });

    // The list is shared by all passes of this relay; a nested pass returns before it could
    // overwrite the list during the loop.
    Raycaster::RaycastAll(event.position, mResults);
    for (const PointerHit& hit : mResults) {
        SceneObject* object = hit.object.Get();
        if (object && object != &GetSceneObject() && hit.object != event.currentHit.object && take(*object))
            return;
    }
}

void EventRelay::PassClick(PointerEvent& event, LayerMask layers) {
    PassEvent(event, layers, &SubmitHandler::OnSubmit);
    PassEvent(event, layers, &PointerClickHandler::OnPointerClick);
}

} // namespace vantor
