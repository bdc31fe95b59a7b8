#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/world/Component.h"

#include <vector>

namespace vantor::engine {

/// Finds objects under a pointer for the event system, which asks every one that is running; canvases need none. An
/// override of OnEnable or OnDisable must call this class's.
class Raycaster : public Component {
public:
    /// Appends what lies under the screen point, in any order. Must not call out.
    virtual void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) = 0;

    /// Replaces `hits` by everything under the screen point, the foremost first.
    static void RaycastAll(Vec2 screenPoint, std::vector<PointerHit>& hits);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LiveListEntry mEntry;
};

} // namespace vantor::engine
