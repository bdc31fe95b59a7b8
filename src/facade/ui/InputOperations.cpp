/*
 * Registers on Transform the script methods that connect callbacks to pointer listeners,
 * colliders, input controls and touch masks. A registering method starts at a Transform, finds or
 * adds the component concerned and stores the callback in a slot or event of it; the pointers
 * themselves are handled by those components. Clicks on the canvas go through MakeClickable, which
 * also sees to a graphic, while clicks in the scene go through a collider and Clicks::Get. Both
 * ways write Clicks::onClick, so on one listener the later registration wins.
 */
#include "facade/ui/InputOperations.h"

#include "binding/Exports.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "facade/Forwarding.h"
#include "ui/input/ClickEventTriggerListener.h"
#include "ui/input/DragEventTriggerListener.h"
#include "ui/input/GuideTouchMask.h"
#include "ui/input/NoDrawingRayCast.h"
#include "ui/input/SceneTouchMask.h"
#include "ui/input/SubmitEventTriggerListener.h"
#include "ui/text/EmojiText.h"

namespace vantor {

using namespace engine;
using Clicks = ClickEventTriggerListener;
using Drags = DragEventTriggerListener;

namespace TransformExtensions {
namespace {

// A ready-made function that puts a callback in Slot, using the GetOrAdd lookup for the listener
// that has the slot. It does not pass through MakeClickable, so it provides no graphic: an object
// registered only this way needs something else for pointers to hit.
template <auto Slot>
constexpr auto Listen = Assign<Transform, Slot, Lookup::GetOrAdd>;

// Dereferences without a null test, relying on the GetOrAdd lookup to give a component. Scripts
// reach it directly as AddGuideTouchMask and AddSceneTouchMask, where the reference is the
// method's result.
template <class T>
T& GetOrAdd(Transform& self) {
    return *LookUp<T, Lookup::GetOrAdd>(self);
}

/// The object's click listener, with a graphic for pointers to hit.
Clicks& MakeClickable(Transform& self) {
    // The scene object is taken before anything is added. Adding the graphic can replace a plain
    // transform with a rectangle, so from there on the listener is reached through `object`, and
    // callers must not use `self` after this call.
    SceneObject& object = self.GetSceneObject();
    // An image or text that is already there serves as the area to hit, and the invisible graphic
    // is added only when there is none.
    if (!object.GetComponent<Graphic>())
        object.AddComponent<NoDrawingRayCast>();
    return object.GetOrAddComponent<Clicks>();
}

void AddDoubleClickEventListener(Transform& self, Clicks::EventVoidDelegate callback) {
    MakeClickable(self).onDoubleClick = std::move(callback);
}

// Sets only the call made during the press. The end of the press has its own slot, so either
// callback can be set or removed without the other.
void AddLongPressEventListener(Transform& self, Clicks::EventIntDelegate callback) {
    MakeClickable(self).onLongPress = std::move(callback);
}

void AddLongPressEndEventListener(Transform& self, Clicks::EventVoidDelegate callback) {
    MakeClickable(self).onLongPressEnd = std::move(callback);
}

// Empties one slot and leaves the listener, its graphic and its other callbacks in place, so a
// later registration only has to fill the slot again.
template <auto Slot>
void ClearSlot(Transform& self) {
    Assign<Transform, Slot>(self, nullptr);
}

// Emptying the slot alone would not touch a press that is under way, hence the call to
// ClearLongPressEvent as well. The onLongPressEnd callback stays set; it has its own removal.
void RemoveLongPressEventListener(Transform& self) {
    Forward<Transform, &Clicks::ClearLongPressEvent>(self);
    ClearSlot<&Clicks::onLongPress>(self);
}

// Only the first component found is switched, in the order graphic, click listener, drag listener.
// With a graphic present, touchEnable is not written: after SetObjTouchEnabled(false),
// SetTouchEnabled(true) turns the graphic on but leaves the click listener off. Without any of the
// three nothing happens.
void SetTouchEnabled(Transform& self, bool enabled) {
    if (Graphic* graphic = LookUp<Graphic>(self))
        graphic->SetRaycastTarget(enabled);
    else if (Clicks* clicks = LookUp<Clicks>(self))
        clicks->touchEnable = enabled;
    else if (Drags* drags = LookUp<Drags>(self))
        drags->touchEnable = enabled;
}

/// Leaves the collider's shape and the listener's switch as they are.
template <class Shape>
void AddColliderClickEventListener(Transform& self, Clicks::EventPosDelegate callback) {
    // Called for its effect only: the collider has to be there for the pointer to hit. No graphic
    // is needed, so MakeClickable is not used and a plain transform stays one.
    GetOrAdd<Shape>(self);
    Clicks::Get(self).onClick = std::move(callback);
}

/// The sphere rests on the object's origin.
void AddSphereClickEventListener(Transform& self, float radius, Clicks::EventPosDelegate callback) {
    auto& sphere = GetOrAdd<SphereCollider>(self);
    // Raising the centre by the radius puts the lowest point of the ball at the origin. With
    // radius 2 the centre is at y = 2 and the ball reaches from y = 0 to y = 4, which suits an
    // object whose origin is at its feet.
    sphere.SetCenter({0, radius, 0});
    sphere.SetRadius(radius);
    Clicks::Get(self).onClick = std::move(callback);
    // Turns on a listener that was switched off earlier, which the overload without a size does
    // not do.
    Clicks::Get(self).touchEnable = true;
}

// Sets the size of the box but not its centre, so a collider that already has an offset centre
// keeps it. Like the sphere version, it also switches the listener on.
void AddBoxClickEventListener(Transform& self, float x, float y, float z, Clicks::EventPosDelegate callback) {
    GetOrAdd<BoxCollider>(self).SetSize({x, y, z});
    Clicks::Get(self).onClick = std::move(callback);
    Clicks::Get(self).touchEnable = true;
}

// Searches the active subtree, so the collider and the listener may sit on a child. The whole
// click listener is destroyed, not just onClick, and its other callbacks, such as a double click,
// go with it.
void RemoveColliderClickEventListener(Transform& self) {
    With<Collider, Lookup::ActiveSubtree>(self, [](Collider& collider) { Destroy(collider); });
    With<Clicks, Lookup::ActiveSubtree>(self, [](Clicks& clicks) {
        // Written before Destroy, while the reference is certainly still good.
        clicks.touchEnable = false;
        Destroy(clicks);
    });
}

/// Adds to the listeners that the field has. The callback is not given the text.
template <auto FieldEvent>
void AddInputEventListener(Transform& self, const Clicks::EventVoidDelegate& callback) {
    // The callback is captured by copy because the field keeps the listener after this call has
    // returned and the caller's reference is gone. CallIfSet lets an empty callback pass without a
    // call.
    With<InputField>(self, [&](InputField& field) {
        (field.*FieldEvent).AddListener([callback](const std::string&) { CallIfSet(callback); });
    });
}

/// Takes the place of the control's other listeners.
template <class Control, class Callback>
void AddValueChangedListener(Transform& self, Callback callback) {
    // The callback is moved into the control, so this lambda may run only once per call; a second
    // control would be given a moved-from callback.
    With<Control>(self, [&](Control& control) {
        // Must come before AddListener, or the new callback would be removed with the old ones.
        // Registering twice therefore leaves one listener, unlike AddInputEventListener, where
        // both stay.
        control.ValueChanged.RemoveAllListeners();
        control.ValueChanged.AddListener(std::move(callback));
    });
}

// The three handlers are replaced together, so an empty argument clears the handler set before.
// The mask is not added here; AddSceneTouchMask does that and has to come first.
void AddSceneTouchCallBack(Transform& self, SceneTouchMask::EventPosDelegate onClick,
                           SceneTouchMask::EventPosDelegate onDrag, SceneTouchMask::EventPosDelegate onDown) {
    With<SceneTouchMask>(self, [&](SceneTouchMask& mask) {
        mask.onClickHandler = std::move(onClick);
        mask.onDragHandler = std::move(onDrag);
        mask.onDownHandler = std::move(onDown);
    });
}

} // namespace

// Defined outside the unnamed namespace because the header offers it to other C++ code. The
// parameter has to be the same type as the header's TouchListener::EventPosDelegate, or this would
// be a separate overload.
void AddClickEventListener(Transform& self, Clicks::EventPosDelegate callback) {
    MakeClickable(self).onClick = std::move(callback);
}

} // namespace TransformExtensions

// The strings are the names that scripts call, so changing one breaks its callers even when the
// C++ still builds.
void ExportInputOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    // Two functions under one name are told apart by their arguments: AddBoxClickEventListener
    // with x, y, z and a callback sizes the box, with a callback alone it keeps the collider's
    // shape. SetObjTouchEnabled names Clicks as well as the member, since a pointer to an
    // inherited member has the type of the base class and would not say which listener is meant.
    // The callbacks of the guide mask and the scene mask use the default lookup, so the mask must
    // have been added before.
    lua.Extend<Transform>()
        .Method<&AddClickEventListener>("AddClickEventListener")
        .Describe("Replaces the object's click callback, which gets the screen point; an object without a graphic gets "
                  "an invisible one.",
                  "callback")
        .Method<&AddDoubleClickEventListener>("AddDoubleClickEventListener")
        .Describe("Sets the function called on a double click of the object.", "callback")
        .Method<&AddLongPressEventListener>("AddLongPressEventListener")
        .Describe("Sets the function called while the object is held, with the count of the calls so far.", "callback")
        .Method<&AddLongPressEndEventListener>("AddLongPressEndEventListener")
        .Describe("Sets the function called when a long press of the object ends.", "callback")
        .Method<Listen<&Clicks::onTouchDown>>("AddTouchDownListener")
        .Describe("Sets the function called with the screen point when a pointer goes down on the object.", "callback")
        .Method<Listen<&Clicks::onTouchUp>>("AddTouchUpListener")
        .Describe("Sets the function called with the screen point when that pointer goes up.", "callback")
        .Method<Listen<&Clicks::onMove>>("AddTouchMoveListener")
        .Describe("Sets the function called with the screen point while that pointer moves.", "callback")
        .Method<&ClearSlot<&Clicks::onClick>>("RemoveClickEventListener")
        .Describe("Removes the object's click callback.")
        .Method<&RemoveLongPressEventListener>("RemoveLongPressEventListener")
        .Describe("Removes the object's long-press callback, and ends a press under way.")
        .Method<&ClearSlot<&Clicks::onLongPressEnd>>("RemoveLongPressEndEventListener")
        .Describe("Removes the callback of the end of a long press.")
        .Method<Listen<&Drags::onDragBegin>>("AddDragBeginListener")
        .Describe("Sets the function called with the screen point when a drag of the object begins.", "callback")
        .Method<Listen<&Drags::onDrag>>("AddDragListener")
        .Describe("Sets the function called with the screen point as the object is dragged.", "callback")
        .Method<Listen<&Drags::onDragEnd>>("AddDragEndListener")
        .Describe("Sets the function called with the screen point when the drag ends.", "callback")
        .Method<Listen<&SubmitEventTriggerListener::onSubmit>>("AddSubmitEventListener")
        .Describe("Sets the function called when the object is submitted, as by the return key.", "callback")
        .Method<Assign<Transform, &Clicks::touchEnable, Lookup::Own, Clicks>>("SetObjTouchEnabled")
        .Describe("Whether the object's own pointer listener takes pointers.", "enabled")
        .Method<&SetTouchEnabled>("SetTouchEnabled")
        .Describe("Whether the object's graphic, or else its pointer listener, takes pointers.", "enabled")
        .Method<&AddSphereClickEventListener>("AddSphereClickEventListener")
        .Describe(
            "Makes the object clickable in the scene through a ball resting on its origin, with a click callback.",
            "radius, callback")
        .Method<&AddBoxClickEventListener, &AddColliderClickEventListener<BoxCollider>>("AddBoxClickEventListener")
        .Describe("Makes the object clickable in the scene through a box of a size, or its box collider, with a click "
                  "callback.",
                  "x, y, z, callback | callback")
        .Method<&AddColliderClickEventListener<MeshCollider>>("AddMeshClickEventListener")
        .Describe("Makes the object clickable in the scene through a mesh collider, with a click callback.", "callback")
        .Method<&RemoveColliderClickEventListener>("RemoveColliderClickEventListener")
        .Describe("Removes the object's scene click callback.")
        .Method<Assign<Transform, &EmojiText::mHrefClickUA>>("AddClickHrefEventListener")
        .Describe("Sets the function called with a link's number when a link of the object's emoji text is clicked.",
                  "callback")
        .Method<&AddInputEventListener<&InputField::ValueChanged>>("AddInputValueChangeEventListener")
        .Describe("Adds a function called when the text of the object's input field changes.", "callback")
        .Method<&AddInputEventListener<&InputField::EditEnded>>("AddInputEndEditEventListener")
        .Describe("Adds a function called when editing the object's input field ends.", "callback")
        .Method<&AddValueChangedListener<Toggle, Clicks::EventBoolDelegate>>("AddValueChangedListener")
        .Describe("Adds a function called with the toggle's state when it changes.", "callback")
        .Method<Forward<Transform, &Toggle::SetOn>>("SetSelected")
        .Describe("Switches the object's toggle on or off.", "on")
        .Method<&AddValueChangedListener<Slider, Clicks::EventFloatDelegate>>("AddSliderValueChangedListener")
        .Describe("Adds a function called with the slider's value when it changes.", "callback")
        .Method<&GetOrAdd<GuideTouchMask>>("AddGuideTouchMask")
        .Describe("The object's guide mask, added if it has none, which lets clicks through only at one spot.")
        .Method<Assign<Transform, &GuideTouchMask::onClick>>("AddGuideClickCallBack")
        .Describe("Sets the function called when the guide mask's spot is clicked.", "callback")
        .Method<&GetOrAdd<SceneTouchMask>>("AddSceneTouchMask")
        .Describe("The object's scene touch mask, added if it has none, which passes touches to the scene.")
        .Method<&AddSceneTouchCallBack>("AddSceneTouchCallBack")
        .Describe(
            "Sets the functions that the scene touch mask calls with the screen point on a click, a drag and a press.",
            "onClick, onDrag, onDown")
        .Method<Assign<Transform, &SceneTouchMask::onCameraField>>("AddCameraFieldCallBack")
        .Describe(
            "Sets the function that the scene touch mask calls as two fingers pinch: -1 as they part, 1 as they close.",
            "callback");
}

} // namespace vantor
