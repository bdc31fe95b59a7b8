#pragma once

// A component hears an event by also deriving from its handler. A pointer event goes to the nearest object, from the
// one that was hit upwards, with a running component that handles it. The others go to the selected object.

#include "engine/canvas/FindRunning.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/world/Guarded.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

/// Comes when a pointer goes down over the object.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Comes to the object that was pressed, wherever the pointer is by then.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Comes after the release, if that is over the object that was pressed and no other object took the press for a drag.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Comes once the pointer has moved EventSystem::kDragThreshold pixels from where it went down, and then with each
/// move until the release.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

/// An arrow key, as a unit vector.
struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void OnMove(Vec2 direction) = 0;
};

/// The return key.
struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// Marks an object that can be selected: a press on anything else takes the selection away from it. It hears when
/// it stops being the selected object.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnDeselect() = 0;
};

/// Gets every keystroke while its object is selected. True keeps the key from also moving or submitting.
struct KeystrokeHandler {
    virtual ~KeystrokeHandler() = default;
    virtual bool OnKeystroke(const Keystroke& stroke) = 0;
};

/// Calls `function` with each running Handler of the object itself. False if there is none, or no object.
template <class Handler, class Function>
bool ForEachHandler(const SceneObject* object, Function&& function) {
    bool found = false;
    if (object)
        object->ForEachComponent<Component>([&](Component& component) {
            if (Handler* handler = component.IsRunning() ? Cast<Handler>(&component) : nullptr) {
                found = true;
                Guarded(component, [&] { function(*handler); });
            }
        });
    return found;
}

/// As in SendEvent(object, &PointerClickHandler::OnPointerClick, event). Tells whether the object handled it.
template <class Handler, class... Parameters, class... Args>
bool SendEvent(const SceneObject* object, void (Handler::*notification)(Parameters...), Args&&... args) {
    return ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*notification)(args...); });
}

/// The object or its nearest ancestor that has a running Handler, or null.
template <class Handler>
SceneObject* FindHandler(const SceneObject* object) {
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->GetParent())
        if (FindRunning<Handler>(*at))
            return &at->GetSceneObject();
    return nullptr;
}

} // namespace vantor::engine
