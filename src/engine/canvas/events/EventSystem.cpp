#include "engine/canvas/events/EventSystem.h"

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

Ref<SceneObject> sSelected;
int sLastFrame = -1;

Vec2 DirectionOf(Key key) {
    return Vec2((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
}

} // namespace

SceneObject* EventSystem::GetSelected() {
    return sSelected.Get();
}

void EventSystem::Select(SceneObject* object) {
    SceneObject* const before = GetSelected();
    if (before == object)
        return;
    sSelected = object;
    SendEvent(before, &SelectHandler::OnDeselect);
}

void EventSystem::OnUpdate() {
    if (std::exchange(sLastFrame, Time::GetFrameCount()) == Time::GetFrameCount())
        return;

    // A pointer that went up while this was not running.
    for (Press& press : mPresses) {
        const Pointer* pointer = Input::FindPointer(press.event.pointerId);
        press.event.canceled = !pointer || pointer->phase == PointerPhase::Began;
        if (press.event.canceled)
            End(press);
    }
    std::erase_if(mPresses, [](const Press& press) { return press.event.canceled; });

    for (const Pointer& pointer : Input::GetPointers()) {
        if (pointer.phase == PointerPhase::Began)
            mPresses.push_back({{.pointerId = pointer.id}});
        const auto press = std::find_if(mPresses.begin(), mPresses.end(),
                                        [&](const Press& other) { return other.event.pointerId == pointer.id; });
        if (press == mPresses.end() || pointer.phase == PointerPhase::Stationary)
            continue;
        Follow(*press, pointer);
        if (pointer.IsOver())
            mPresses.erase(press);
    }
    SendKeystrokes();
}

void EventSystem::Follow(Press& press, const Pointer& pointer) {
    PointerEvent& event = press.event;
    event.position = pointer.position;
    event.delta = pointer.delta;
    event.canceled = pointer.phase == PointerPhase::Canceled;
    Raycaster::RaycastAll(pointer.position, mHits);
    event.currentHit = mHits.empty() ? PointerHit() : mHits.front();

    if (pointer.phase == PointerPhase::Began)
        Begin(press);
    if (pointer.delta != Vec2())
        Drag(press);
    if (pointer.IsOver())
        End(press);
}

void EventSystem::Begin(Press& press) {
    PointerEvent& event = press.event;
    event.pressPosition = event.position;
    event.pressHit = event.currentHit;

    const Ref<SceneObject> hit = event.currentHit.object;
    if (FindHandler<SelectHandler>(hit.Get()) != GetSelected())
        Select(nullptr);
    press.clicked = FindHandler<PointerClickHandler>(hit.Get());
    press.dragged = FindHandler<DragHandler>(hit.Get());
    press.pressed = FindHandler<PointerDownHandler>(hit.Get());
    if (!press.pressed)
        press.pressed = press.clicked;
    SendEvent(press.pressed.Get(), &PointerDownHandler::OnPointerDown, event);
}

void EventSystem::Drag(Press& press) {
    PointerEvent& event = press.event;
    if (!press.dragged)
        return;
    if (!event.dragging) {
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold)
            return;
        event.dragging = true;
        SendEvent(press.dragged.Get(), &DragHandler::OnBeginDrag, event);
        // A list that scrolls takes the press away from the button in it.
        if (press.pressed != press.dragged) {
            press.clicked = nullptr;
            SendEvent(std::exchange(press.pressed, nullptr).Get(), &PointerUpHandler::OnPointerUp, event);
        }
    }
    SendEvent(press.dragged.Get(), &DragHandler::OnDrag, event);
}

void EventSystem::End(Press& press) {
    PointerEvent& event = press.event;
    SendEvent(press.pressed.Get(), &PointerUpHandler::OnPointerUp, event);
    if (!event.canceled && press.clicked.Get() == FindHandler<PointerClickHandler>(event.currentHit.object.Get()))
        SendEvent(press.clicked.Get(), &PointerClickHandler::OnPointerClick, event);
    if (event.dragging)
        SendEvent(press.dragged.Get(), &DragHandler::OnEndDrag, event);
}

void EventSystem::SendKeystrokes() {
    for (const Keystroke& stroke : Input::GetKeystrokes()) {
        bool taken = false;
        ForEachHandler<KeystrokeHandler>(GetSelected(),
                                         [&](KeystrokeHandler& handler) { taken |= handler.OnKeystroke(stroke); });
        if (taken)
            continue;
        if (stroke.key == Key::Return)
            SendEvent(GetSelected(), &SubmitHandler::OnSubmit);
        else if (const Vec2 direction = DirectionOf(stroke.key); direction != Vec2())
            SendEvent(GetSelected(), &MoveHandler::OnMove, direction);
    }
}

} // namespace vantor::engine
