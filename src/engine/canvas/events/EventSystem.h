#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/world/Component.h"

#include <vector>

namespace vantor::engine {

/// Turns the frame's input into the events of Handlers.h, and keeps the selection: the object that keys go to. Of
/// several that are running, only the first acts.
class EventSystem : public Component {
public:
    /// Pixels that a pointer must move before it drags.
    static constexpr float kDragThreshold = 10;

    static SceneObject* GetSelected();
    /// Null selects nothing. A press outside the selected object does that too.
    static void Select(SceneObject* object);

private:
    /// One pointer, from down to up.
    struct Press {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
    };

    void OnUpdate() override;

    void Follow(Press& press, const Pointer& pointer);
    static void Begin(Press& press);
    static void Drag(Press& press);
    static void End(Press& press);
    static void SendKeystrokes();

    std::vector<Press> mPresses;
    std::vector<PointerHit> mHits;
};

} // namespace vantor::engine
