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

template <auto Slot>
constexpr auto Listen = Assign<Transform, Slot, Lookup::GetOrAdd>;

template <class T>
T& GetOrAdd(Transform& self) {
    return *LookUp<T, Lookup::GetOrAdd>(self);
}

/// The object's click listener, with a graphic for pointers to hit.
Clicks& MakeClickable(Transform& self) {
    SceneObject& object = self.GetSceneObject();
    if (!object.GetComponent<Graphic>())
        object.AddComponent<NoDrawingRayCast>();
    return object.GetOrAddComponent<Clicks>();
}

void AddDoubleClickEventListener(Transform& self, Clicks::EventVoidDelegate callback) {
    MakeClickable(self).onDoubleClick = std::move(callback);
}

void AddLongPressEventListener(Transform& self, Clicks::EventIntDelegate callback) {
    MakeClickable(self).onLongPress = std::move(callback);
}

void AddLongPressEndEventListener(Transform& self, Clicks::EventVoidDelegate callback) {
    MakeClickable(self).onLongPressEnd = std::move(callback);
}

template <auto Slot>
void ClearSlot(Transform& self) {
    Assign<Transform, Slot>(self, nullptr);
}

void RemoveLongPressEventListener(Transform& self) {
    Forward<Transform, &Clicks::ClearLongPressEvent>(self);
    ClearSlot<&Clicks::onLongPress>(self);
}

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
    GetOrAdd<Shape>(self);
    Clicks::Get(self).onClick = std::move(callback);
}

/// The sphere rests on the object's origin.
void AddSphereClickEventListener(Transform& self, float radius, Clicks::EventPosDelegate callback) {
    auto& sphere = GetOrAdd<SphereCollider>(self);
    sphere.SetCenter({0, radius, 0});
    sphere.SetRadius(radius);
    Clicks::Get(self).onClick = std::move(callback);
    Clicks::Get(self).touchEnable = true;
}

void AddBoxClickEventListener(Transform& self, float x, float y, float z, Clicks::EventPosDelegate callback) {
    GetOrAdd<BoxCollider>(self).SetSize({x, y, z});
    Clicks::Get(self).onClick = std::move(callback);
    Clicks::Get(self).touchEnable = true;
}

void RemoveColliderClickEventListener(Transform& self) {
    With<Collider, Lookup::ActiveSubtree>(self, [](Collider& collider) { Destroy(collider); });
    With<Clicks, Lookup::ActiveSubtree>(self, [](Clicks& clicks) {
        clicks.touchEnable = false;
        Destroy(clicks);
    });
}

/// Adds to the listeners that the field has. The callback is not given the text.
template <auto FieldEvent>
void AddInputEventListener(Transform& self, const Clicks::EventVoidDelegate& callback) {
    With<InputField>(self, [&](InputField& field) {
        (field.*FieldEvent).AddListener([callback](const std::string&) { CallIfSet(callback); });
    });
}

/// Takes the place of the control's other listeners.
template <class Control, class Callback>
void AddValueChangedListener(Transform& self, Callback callback) {
    With<Control>(self, [&](Control& control) {
        control.ValueChanged.RemoveAllListeners();
        control.ValueChanged.AddListener(std::move(callback));
    });
}

void AddSceneTouchCallBack(Transform& self, SceneTouchMask::EventPosDelegate onClick,
                           SceneTouchMask::EventPosDelegate onDrag, SceneTouchMask::EventPosDelegate onDown) {
    With<SceneTouchMask>(self, [&](SceneTouchMask& mask) {
        mask.onClickHandler = std::move(onClick);
        mask.onDragHandler = std::move(onDrag);
        mask.onDownHandler = std::move(onDown);
    });
}

} // namespace

void AddClickEventListener(Transform& self, Clicks::EventPosDelegate callback) {
    MakeClickable(self).onClick = std::move(callback);
}

} // namespace TransformExtensions

void ExportInputOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    lua.Extend<Transform>()
        .Method<&AddClickEventListener>("AddClickEventListener")
        .Method<&AddDoubleClickEventListener>("AddDoubleClickEventListener")
        .Method<&AddLongPressEventListener>("AddLongPressEventListener")
        .Method<&AddLongPressEndEventListener>("AddLongPressEndEventListener")
        .Method<Listen<&Clicks::onTouchDown>>("AddTouchDownListener")
        .Method<Listen<&Clicks::onTouchUp>>("AddTouchUpListener")
        .Method<Listen<&Clicks::onMove>>("AddTouchMoveListener")
        .Method<&ClearSlot<&Clicks::onClick>>("RemoveClickEventListener")
        .Method<&RemoveLongPressEventListener>("RemoveLongPressEventListener")
        .Method<&ClearSlot<&Clicks::onLongPressEnd>>("RemoveLongPressEndEventListener")
        .Method<Listen<&Drags::onDragBegin>>("AddDragBeginListener")
        .Method<Listen<&Drags::onDrag>>("AddDragListener")
        .Method<Listen<&Drags::onDragEnd>>("AddDragEndListener")
        .Method<Listen<&SubmitEventTriggerListener::onSubmit>>("AddSubmitEventListener")
        .Method<Assign<Transform, &Clicks::touchEnable, Lookup::Own, Clicks>>("SetObjTouchEnabled")
        .Method<&SetTouchEnabled>("SetTouchEnabled")
        .Method<&AddSphereClickEventListener>("AddSphereClickEventListener")
        .Method<&AddBoxClickEventListener, &AddColliderClickEventListener<BoxCollider>>("AddBoxClickEventListener")
        .Method<&AddColliderClickEventListener<MeshCollider>>("AddMeshClickEventListener")
        .Method<&RemoveColliderClickEventListener>("RemoveColliderClickEventListener")
        .Method<Assign<Transform, &EmojiText::mHrefClickUA>>("AddClickHrefEventListener")
        .Method<&AddInputEventListener<&InputField::ValueChanged>>("AddInputValueChangeEventListener")
        .Method<&AddInputEventListener<&InputField::EditEnded>>("AddInputEndEditEventListener")
        .Method<&AddValueChangedListener<Toggle, Clicks::EventBoolDelegate>>("AddValueChangedListener")
        .Method<Forward<Transform, &Toggle::SetOn>>("SetSelected")
        .Method<&AddValueChangedListener<Slider, Clicks::EventFloatDelegate>>("AddSliderValueChangedListener")
        .Method<&GetOrAdd<GuideTouchMask>>("AddGuideTouchMask")
        .Method<Assign<Transform, &GuideTouchMask::onClick>>("AddGuideClickCallBack")
        .Method<&GetOrAdd<SceneTouchMask>>("AddSceneTouchMask")
        .Method<&AddSceneTouchCallBack>("AddSceneTouchCallBack")
        .Method<Assign<Transform, &SceneTouchMask::onCameraField>>("AddCameraFieldCallBack");
}

} // namespace vantor
