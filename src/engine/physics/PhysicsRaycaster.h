#pragma once

#include "engine/canvas/events/Raycaster.h"
#include "engine/physics/Physics.h"

namespace vantor::engine {

/// Lets pointers reach the colliders that the camera on its object sees.
class PhysicsRaycaster final : public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

    void ListFields(FieldVisitor& fields) override;

    /// Narrows the camera's own layers.
    LayerMask EventMask = kAllLayers;

private:
    std::vector<RaycastHit> mHits;
};

} // namespace vantor::engine
