#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/EventSystem.h"
#include "script/engine/EngineExports.h"
#include "script/engine/EventExports.h"

namespace vantor {
namespace {

using namespace engine;

std::shared_ptr<PointerEvent> NewPointerEvent(std::optional<Vec2> position) {
    auto event = std::make_shared<PointerEvent>();
    event->position = event->pressPosition = position.value_or(Vec2());
    return event;
}

void AddClickListener(Button& button, Event<>::Listener listener) {
    button.Clicked.AddListener(std::move(listener));
}

void RemoveClickListeners(Button& button) {
    button.Clicked.RemoveAllListeners();
}

} // namespace

void ExportControls(binding::Exports& lua) {
    ExportEvent<Event<>>(lua, "Engine.Event");

    lua.Class<PointerEvent>("Engine.PointerEvent")
        .Constructor<&NewPointerEvent>()
        .Field<&PointerEvent::pointerId>("pointerId")
        .Field<&PointerEvent::position>("position")
        .Field<&PointerEvent::delta>("delta");

    lua.Class<EventSystem, Component>("Engine.EventSystem")
        .StaticProperty<&EventSystem::GetSelected, &EventSystem::Select>("selected");

    lua.Class<Selectable, Widget>("Engine.Selectable")
        .Property<&Selectable::GetInteractable, &Selectable::SetInteractable>("interactable")
        .Property<&Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic>("targetGraphic")
        .Method<&Selectable::Select>("Select");

    lua.Class<Button, Selectable>("Engine.Button")
        .Method<&AddClickListener>("AddClickListener")
        .Method<&RemoveClickListeners>("RemoveClickListeners");

    lua.Class<Toggle, Selectable>("Engine.Toggle")
        .Property<&Toggle::IsOn, &Toggle::SetOn>("isOn")
        .Property<&Toggle::GetMark, &Toggle::SetMark>("mark");

    lua.Class<Slider, Selectable>("Engine.Slider")
        .Property<&Slider::GetValue, &Slider::SetValue>("value")
        .Property<&Slider::GetMinValue, &Slider::SetMinValue>("minValue")
        .Property<&Slider::GetMaxValue, &Slider::SetMaxValue>("maxValue")
        .Property<&Slider::GetWholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Property<&Slider::GetDirection, &Slider::SetDirection>("direction")
        .Property<&Slider::GetFill, &Slider::SetFill>("fill")
        .Property<&Slider::GetHandleRect, &Slider::SetHandleRect>("handle");
}

} // namespace vantor
