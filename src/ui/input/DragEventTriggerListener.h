/*
 * Hands the start, the steps and the end of a drag to their callbacks, with the position of the
 * event, all through Report. Unlike ClickEventTriggerListener it is a drag handler, so drags on
 * its object come here and not to a list around it.
 */
#pragma once

#include "ui/input/TouchListener.h"

namespace vantor {

/// Reports drags.
class DragEventTriggerListener : public TouchListener, public engine::DragHandler {
public:
    EventPosDelegate onDragBegin;
    EventPosDelegate onDragEnd;
    EventPosDelegate onDrag;

    /// The object's listener, added if it has none.
    static DragEventTriggerListener& Get(engine::Transform& transform) {
        return transform.GetSceneObject().GetOrAddComponent<DragEventTriggerListener>();
    }

    void OnBeginDrag(engine::PointerEvent& event) override { Report(onDragBegin, event.position); }
    void OnDrag(engine::PointerEvent& event) override { Report(onDrag, event.position); }
    void OnEndDrag(engine::PointerEvent& event) override { Report(onDragEnd, event.position); }
};

} // namespace vantor
