#include "ui/input/PointerExports.h"

#include "binding/Exports.h"
#include "engine/world/StoredTypes.h"
#include "ui/input/ClickEventTriggerListener.h"
#include "ui/input/DragEventTriggerListener.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/GuideTouchMask.h"
#include "ui/input/NoDrawingRayCast.h"
#include "ui/input/RenderTextureEventTriggerListener.h"
#include "ui/input/SceneTouchMask.h"
#include "ui/input/SubmitEventTriggerListener.h"

namespace vantor {
namespace {

using engine::Component;

void ExportClickListener(binding::Exports& lua) {
    using T = ClickEventTriggerListener;
    lua.Class<T, Component>("VantorClient.ClickEventTriggerListener")
        .Static<&T::Get>("Get")
        .Method<&T::SetTouchEnable>("SetTouchEnable")
        .Method<&T::SetPointerEventData>("SetPointerEventData")
        .Method<&T::ClearLongPressEvent>("ClearLongPressEvent")
        .Method<&T::OnPointerClick>("OnPointerClick")
        .Method<&T::OnPointerDown>("OnPointerDown")
        .Method<&T::OnPointerUp>("OnPointerUp")
        .Method<&T::OnMove>("OnMove")
        .Field<&T::touchEnable>("touchEnable")
        .WriteOnlyField<&T::onClick>("onClick")
        .WriteOnlyField<&T::onDoubleClick>("onDoubleClick")
        .WriteOnlyField<&T::onTouchDown>("onTouchDown")
        .WriteOnlyField<&T::onTouchUp>("onTouchUp")
        .WriteOnlyField<&T::onMove>("onMove")
        .WriteOnlyField<&T::onLongPress>("onLongPress")
        .WriteOnlyField<&T::onLongPressEnd>("onLongPressEnd");
}

/// The members that the two listeners of drags share.
template <class T>
binding::ClassBuilder<T> ExportDragListener(binding::Exports& lua, std::string name) {
    return lua.Class<T, Component>(std::move(name))
        .template Static<&T::Get>("Get")
        .template Method<&T::SetTouchEnable>("SetTouchEnable")
        .template Method<&T::OnBeginDrag>("OnBeginDrag")
        .template Method<&T::OnEndDrag>("OnEndDrag")
        .template Method<&T::OnDrag>("OnDrag")
        .template Field<&T::touchEnable>("touchEnable")
        .template WriteOnlyField<&T::onDragBegin>("onDragBegin")
        .template WriteOnlyField<&T::onDragEnd>("onDragEnd")
        .template WriteOnlyField<&T::onDrag>("onDrag");
}

void ExportEventListener(binding::Exports& lua) {
    using T = EventTriggerListener;
    ExportDragListener<T>(lua, "VantorClient.EventTriggerListener")
        .Method<&T::InvokeClick>("InvokeClick")
        .Method<&T::OnPointerClick>("OnPointerClick")
        .Method<&T::OnPointerDown>("OnPointerDown")
        .Method<&T::OnPointerUp>("OnPointerUp")
        .Method<&T::OnMove>("OnMove")
        .WriteOnlyField<&T::onClick>("onClick")
        .WriteOnlyField<&T::onDoubleClick>("onDoubleClick")
        .WriteOnlyField<&T::onTouchDown>("onTouchDown")
        .WriteOnlyField<&T::onTouchUp>("onTouchUp")
        .WriteOnlyField<&T::onMove>("onMove");
}

void ExportRelays(binding::Exports& lua) {
    using Picture = RenderTextureEventTriggerListener;
    lua.Class<Picture, Component>("VantorClient.RenderTextureEventTriggerListener")
        .Method<&Picture::SetScale>("SetScale")
        .Method<&Picture::SetLayer>("SetLayer")
        .Method<&Picture::IgnoreLayer>("IgnoreLayer")
        .Method<&Picture::OnPointerClick>("OnPointerClick");

    lua.Class<GuideTouchMask, Component>("VantorClient.GuideTouchMask")
        .Method<&GuideTouchMask::SetTarget>("SetTarget")
        .Method<&GuideTouchMask::GetAreaRect>("GetAreaRect")
        .WriteOnlyField<&GuideTouchMask::onClick>("onClick");

    lua.Class<SceneTouchMask, Component>("VantorClient.SceneTouchMask")
        .Method<&SceneTouchMask::AddLayer>("AddLayer")
        .Method<&SceneTouchMask::ClearLayer>("ClearLayer")
        .Method<&SceneTouchMask::OnPointerDown>("OnPointerDown")
        .Method<&SceneTouchMask::OnDrag>("OnDrag")
        .WriteOnlyField<&SceneTouchMask::onDownHandler>("onDownHandler")
        .WriteOnlyField<&SceneTouchMask::onClickHandler>("onClickHandler")
        .WriteOnlyField<&SceneTouchMask::onDragHandler>("onDragHandler")
        .WriteOnlyField<&SceneTouchMask::onCameraField>("onCameraField");
}

} // namespace

void ExportPointerClasses(binding::Exports& lua) {
    ExportClickListener(lua);
    ExportDragListener<DragEventTriggerListener>(lua, "VantorClient.DragEventTriggerListener");
    ExportEventListener(lua);
    ExportRelays(lua);

    lua.Class<SubmitEventTriggerListener, Component>("VantorClient.SubmitEventTriggerListener")
        .Static<&SubmitEventTriggerListener::Get>("Get")
        .Method<&SubmitEventTriggerListener::OnSubmit>("OnSubmit")
        .WriteOnlyField<&SubmitEventTriggerListener::onSubmit>("onSubmit");

    lua.Class<NoDrawingRayCast, engine::Graphic>("VantorClient.NoDrawingRayCast");
}

void AddPointerTypes(engine::StoredTypes& types) {
    types.Add<ClickEventTriggerListener, DragEventTriggerListener, EventTriggerListener, SubmitEventTriggerListener>();
    types.Add<RenderTextureEventTriggerListener, GuideTouchMask, SceneTouchMask, NoDrawingRayCast>();
}

} // namespace vantor
