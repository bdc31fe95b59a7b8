#pragma once

#include "engine/canvas/events/Raycaster.h"
#include "engine/physics/Physics.h"

namespace vantor::engine {

/// Lets pointer events reach the colliders that the camera on its object sees.
class PhysicsRaycaster final : public Raycaster {
public:
    /// The layers that take events, of those that the camera shows.
    LayerMask GetEventMask() const { return mEventMask; }
    void SetEventMask(LayerMask mask) { mEventMask = mask; }

    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;
    void ListFields(FieldVisitor& fields) override;

private:
    LayerMask mEventMask = kAllLayers;
    std::vector<RaycastHit> mFound;
};

} // namespace vantor::engine
