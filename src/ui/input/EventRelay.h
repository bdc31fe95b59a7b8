#pragma once

#include "engine/canvas/events/Handlers.h"

#include <vector>

namespace vantor {

/// Base of the components that catch pointer events and pass some of them on to what lies underneath.
class EventRelay : public engine::Component {
protected:
    /// Offers the objects under the event's position to `take`, foremost first, until it answers true. Its own object
    /// and the one that the pointer hit are left out.
    void OfferBelow(const engine::PointerEvent& event, const std::function<bool(engine::SceneObject&)>& take);

    /// Sends the event to the first object underneath that handles it, on one of the `layers`.
    template <class Handler, class... Args>
    void PassEvent(engine::PointerEvent& event, engine::LayerMask layers, void (Handler::*notification)(Args...)) {
        OfferBelow(event, [&](engine::SceneObject& object) {
            if (!(layers & engine::MaskOf(object.GetLayer())))
                return false;
            if constexpr (sizeof...(Args) == 0)
                return engine::SendEvent(&object, notification);
            else
                return engine::SendEvent(&object, notification, event);
        });
    }

    /// Passes a submit and then a click, which may each find a different object.
    void PassClick(engine::PointerEvent& event, engine::LayerMask layers);

private:
    std::vector<engine::PointerHit> mResults;
    bool mOffering = false;
};

} // namespace vantor
