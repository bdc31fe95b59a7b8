#include "binding/Exports.h"
#include "engine/input/Input.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

int GetTouchCount() {
    return static_cast<int>(Input::GetTouches().size());
}

/// Counted from 0; nil if there is no such touch.
std::optional<Pointer> GetTouch(int index) {
    return index >= 0 && index < GetTouchCount() ? std::optional(Input::GetTouches()[index]) : std::nullopt;
}

void ExportKeys(binding::Exports& lua) {
    auto keys = lua.Class<Key>("Engine.Key");
    keys.Constant("Backspace", Key::Backspace)
        .Constant("Tab", Key::Tab)
        .Constant("Return", Key::Return)
        .Constant("Escape", Key::Escape)
        .Constant("Space", Key::Space)
        .Constant("Delete", Key::Delete)
        .Constant("Left", Key::Left)
        .Constant("Right", Key::Right)
        .Constant("Up", Key::Up)
        .Constant("Down", Key::Down)
        .Constant("Home", Key::Home)
        .Constant("End", Key::End)
        .Constant("Shift", Key::Shift)
        .Constant("Control", Key::Control);
    for (int i = 0; i < 26; ++i)
        keys.Constant(std::string(1, static_cast<char>('A' + i)), static_cast<int>(Key::A) + i);
    for (int i = 0; i < 12; ++i)
        keys.Constant("F" + std::to_string(i + 1), static_cast<int>(Key::F1) + i);
}

} // namespace

void ExportInput(binding::Exports& lua) {
    ExportKeys(lua);

    lua.Class<PointerPhase>("Engine.PointerPhase")
        .Constant("Began", PointerPhase::Began)
        .Constant("Moved", PointerPhase::Moved)
        .Constant("Stationary", PointerPhase::Stationary)
        .Constant("Ended", PointerPhase::Ended)
        .Constant("Canceled", PointerPhase::Canceled);

    lua.Class<Pointer>("Engine.Pointer")
        .Constant("mouseId", Pointer::kMouseId)
        .ReadOnlyField<&Pointer::id>("id")
        .ReadOnlyField<&Pointer::phase>("phase")
        .ReadOnlyField<&Pointer::position>("position")
        .ReadOnlyField<&Pointer::delta>("delta");

    lua.Class<Input>("Engine.Input")
        .StaticProperty<&GetTouchCount>("touchCount")
        .StaticProperty<&Input::GetMousePosition>("mousePosition")
        .StaticProperty<&Input::GetWheel>("wheel")
        .Static<&GetTouch>("GetTouch")
        .Static<&Input::IsKeyHeld>("IsKeyHeld")
        .Static<&Input::WasKeyPressed>("WasKeyPressed")
        .Static<&Input::PostPointerDown>("PostPointerDown")
        .Static<&Input::PostPointerMove>("PostPointerMove")
        .Static<&Input::PostPointerUp>("PostPointerUp")
        .Static<&Input::PostWheel>("PostWheel")
        .Static<&Input::PostKey>("PostKey")
        .Static<&Input::PostText>("PostText");
}

} // namespace vantor
