/*
 * Registers pointer events, the event system and the clickable controls with the script binding.
 * Selectable is registered ahead of Button, Toggle and Slider, which derive from it and share its
 * interactable state and target graphic. Click listeners pass from Lua through two adapters to the
 * button's Clicked event, which holds them until they are removed.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/EventSystem.h"
#include "script/engine/EngineExports.h"
#include "script/engine/EventExports.h"

namespace vantor {
namespace {

using namespace engine;

// Lets scripts make a pointer event themselves, for instance to pass to a handler. The event is
// shared, so it lives as long as anything still holds it.
std::shared_ptr<PointerEvent> NewPointerEvent(std::optional<Vec2> position) {
    auto event = std::make_shared<PointerEvent>();
    // Press and current position start out equal, so a new event shows no movement since the
    // press. Scripts have no pressPosition field, which makes this the place where it is set for
    // their events; changing position later leaves it alone.
    event->position = event->pressPosition = position.value_or(Vec2());
    return event;
}

// Reaches the event inside the button for scripts, which see no Clicked property. The listener
// arrives by value and is moved on, which saves a second copy of the function.
void AddClickListener(Button& button, Event<>::Listener listener) {
    button.Clicked.AddListener(std::move(listener));
}

// Clears the whole event, so listeners added by engine code go along with those added by scripts.
void RemoveClickListeners(Button& button) {
    button.Clicked.RemoveAllListeners();
}

} // namespace

void ExportControls(binding::Exports& lua) {
    // ExportEvent returns the class builder, so the description can be chained as for the classes
    // below.
    ExportEvent<Event<>>(lua, "Engine.Event").DescribeClass("Calls the functions listening to it when it fires.");

    lua.Class<PointerEvent>("Engine.PointerEvent")
        .DescribeClass("What a pointer did: which one, where it is and how far it moved.")
        .Constructor<&NewPointerEvent>()
        .Describe("Makes an event of the mouse, at a position of the screen or at 0, 0.", "position")
        .Field<&PointerEvent::pointerId>("pointerId")
        .Describe("Which pointer: the mouse's id or a touch's.")
        .Field<&PointerEvent::position>("position")
        .Describe("Where the pointer is, in pixels of the screen.")
        .Field<&PointerEvent::delta>("delta")
        .Describe("How far it moved since the frame before.");

    // Selection is one static property for the whole interface, so selecting an object replaces
    // the one before.
    lua.Class<EventSystem, Component>("Engine.EventSystem")
        .DescribeClass("Sends pointer and key events to the interface, and keeps which object is selected.")
        .StaticProperty<&EventSystem::GetSelected, &EventSystem::Select>("selected")
        .Describe("The selected object, or nil; assigning nil selects nothing.");

    // Select on a widget and assigning EventSystem.selected both lead to the same selection.
    lua.Class<Selectable, Widget>("Engine.Selectable")
        .DescribeClass("A widget that can be pressed and selected, or be switched off.")
        .Property<&Selectable::GetInteractable, &Selectable::SetInteractable>("interactable")
        .Describe("Whether it takes presses.")
        .Property<&Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic>("targetGraphic")
        .Describe("The graphic that shows its state.")
        .Method<&Selectable::Select>("Select")
        .Describe("Makes it the selected object.");

    // No way to remove a single listener is registered: a script that wants to drop one removes
    // them all and adds the rest again.
    lua.Class<Button, Selectable>("Engine.Button")
        .DescribeClass("A widget that calls its listeners when it is clicked.")
        .Method<&AddClickListener>("AddClickListener")
        .Describe("Adds a function to call on each click.", "listener")
        .Method<&RemoveClickListeners>("RemoveClickListeners")
        .Describe("Removes every click listener.");

    // The mark is a second graphic beside the inherited targetGraphic: one shows on or off, the
    // other the state of the control.
    lua.Class<Toggle, Selectable>("Engine.Toggle")
        .DescribeClass("A widget that is on or off, switched by a click.")
        .Property<&Toggle::IsOn, &Toggle::SetOn>("isOn")
        .Describe("Whether it is on.")
        .Property<&Toggle::GetMark, &Toggle::SetMark>("mark")
        .Describe("The graphic that shows while it is on.");

    // The fill and the handle are both optional views of the same value. From 0 to 10, a value of
    // 3 lies 30 percent along the direction, so with direction 1 that is measured from the right.
    // With wholeNumbers on, 3.7 becomes 4.
    lua.Class<Slider, Selectable>("Engine.Slider")
        .DescribeClass("A widget whose value, between a least and a most, is dragged along a direction.")
        .Property<&Slider::GetValue, &Slider::SetValue>("value")
        .Describe("Its value.")
        .Property<&Slider::GetMinValue, &Slider::SetMinValue>("minValue")
        .Describe("The least value.")
        .Property<&Slider::GetMaxValue, &Slider::SetMaxValue>("maxValue")
        .Describe("The most value.")
        .Property<&Slider::GetWholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Describe("Whether its value is rounded to whole numbers.")
        .Property<&Slider::GetDirection, &Slider::SetDirection>("direction")
        .Describe("Which way the value grows: 0 left to right, 1 right to left, 2 bottom to top, 3 top to bottom.")
        .Property<&Slider::GetFill, &Slider::SetFill>("fill")
        .Describe("The rectangle stretched to show the value.")
        .Property<&Slider::GetHandleRect, &Slider::SetHandleRect>("handle")
        .Describe("The rectangle that is moved to show the value and is dragged.");
}

} // namespace vantor
