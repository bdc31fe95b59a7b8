/*
 * Gives scripts the pointers, keys and wheel of the frame, and lets them post input of their own.
 * ExportInput registers the key numbers first, then the phases of a pointer, the pointer itself
 * and last the Input class that hands pointers out. Input is exported through static functions and
 * static properties alone, so a script needs no object of it, and the state stays in the engine's
 * Input. Two small helpers turn its list of touches into a count and a checked lookup.
 */
#include "binding/Exports.h"
#include "engine/input/Input.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

// The size is cast to a signed int so that GetTouch can compare it with a script's index, which
// may be negative.
int GetTouchCount() {
    return static_cast<int>(Input::GetTouches().size());
}

/// Counted from 0; nil if there is no such touch.
std::optional<Pointer> GetTouch(int index) {
    // Both ends are tested before the list is indexed. With two touches, 0 and 1 give a copy of
    // the touch, while -1 and 2 give nullopt, which a script sees as nil. The touch is wrapped in
    // an optional so that both branches of the conditional have a common type.
    return index >= 0 && index < GetTouchCount() ? std::optional(Input::GetTouches()[index]) : std::nullopt;
}

// Registers the named keys one by one and the letters and function keys by counting on from the
// first of each.
void ExportKeys(binding::Exports& lua) {
    // The builder is kept in a variable because the loops below go on adding constants to the same
    // class.
    auto keys =
        lua.Class<Key>("Engine.Key")
            .DescribeClass(
                "The keys that scripts read and post, by number: the letters A to Z, F1 to F12 and those below.");
    // A description belongs to the constant just before it in the chain, so the two have to be
    // moved or removed together.
    keys.Constant("Backspace", Key::Backspace)
        .Describe("The backspace key.")
        .Constant("Tab", Key::Tab)
        .Describe("The tab key.")
        .Constant("Return", Key::Return)
        .Describe("The return key.")
        .Constant("Escape", Key::Escape)
        .Describe("The escape key.")
        .Constant("Space", Key::Space)
        .Describe("The space bar.")
        .Constant("Delete", Key::Delete)
        .Describe("The delete key.")
        .Constant("Left", Key::Left)
        .Describe("The left arrow.")
        .Constant("Right", Key::Right)
        .Describe("The right arrow.")
        .Constant("Up", Key::Up)
        .Describe("The up arrow.")
        .Constant("Down", Key::Down)
        .Describe("The down arrow.")
        .Constant("Home", Key::Home)
        .Describe("The home key.")
        .Constant("End", Key::End)
        .Describe("The end key.")
        .Constant("Shift", Key::Shift)
        .Describe("Either shift key.")
        .Constant("Control", Key::Control)
        .Describe("Either control key.");
    // Relies on Key numbering A to Z without gaps and in order: for i = 2 the name is "C" and the
    // value is Key::A + 2. A value put between two letters in the enum would shift the later names
    // onto wrong keys.
    for (int i = 0; i < 26; ++i)
        keys.Constant(std::string(1, static_cast<char>('A' + i)), static_cast<int>(Key::A) + i)
            .Describe("A letter key.");
    // The name counts from 1 and the offset from 0: i = 0 gives "F1" with Key::F1, and i = 11
    // gives "F12" with Key::F1 + 11. These values must be consecutive too.
    for (int i = 0; i < 12; ++i)
        keys.Constant("F" + std::to_string(i + 1), static_cast<int>(Key::F1) + i).Describe("A function key.");
}

} // namespace

void ExportInput(binding::Exports& lua) {
    ExportKeys(lua);

    // These are the values that a script compares a pointer's phase with.
    lua.Class<PointerPhase>("Engine.PointerPhase")
        .DescribeClass("What a pointer did in the frame.")
        .Constant("Began", PointerPhase::Began)
        .Describe("It went down.")
        .Constant("Moved", PointerPhase::Moved)
        .Describe("It moved while down.")
        .Constant("Stationary", PointerPhase::Stationary)
        .Describe("It stayed down without moving.")
        .Constant("Ended", PointerPhase::Ended)
        .Describe("It went up.")
        .Constant("Canceled", PointerPhase::Canceled)
        .Describe("The system took it away.");

    // The fields are read-only, so a script can look at what the frame saw but not change it; to
    // make input it uses the Post functions of Engine.Input.
    lua.Class<Pointer>("Engine.Pointer")
        .DescribeClass("A finger on the screen, or the mouse, as the frame saw it.")
        .Constant("mouseId", Pointer::kMouseId)
        .Describe("The id of the mouse; fingers are numbered from 0.")
        .ReadOnlyField<&Pointer::id>("id")
        .Describe("The mouse's id, or the finger's number.")
        .ReadOnlyField<&Pointer::phase>("phase")
        .Describe("What it did in the frame: a value of Engine.PointerPhase.")
        .ReadOnlyField<&Pointer::position>("position")
        .Describe("Where it is, in pixels from the bottom left of the screen.")
        .ReadOnlyField<&Pointer::delta>("delta")
        .Describe("How far it moved since the frame before.");

    // touchCount and GetTouch go through the helpers above, and the other members bind Input's own
    // functions. Valid indices run from 0 to touchCount - 1. The wheel is read and posted in
    // different units: by their descriptions, 3 posted notches correspond to a reading of 0.3. A
    // full key stroke takes two calls of PostKey, one with down true and one with false.
    lua.Class<Input>("Engine.Input")
        .DescribeClass("The pointers, keys and wheel of the frame, and events that scripts post as a player would.")
        .StaticProperty<&GetTouchCount>("touchCount")
        .Describe("How many fingers the frame saw, an ending one included.")
        .StaticProperty<&Input::GetMousePosition>("mousePosition")
        .Describe("Where the mouse is, pressed or not.")
        .StaticProperty<&Input::GetWheel>("wheel")
        .Describe("How far the wheel turned in the frame: 0.1 a notch away from the player.")
        .Static<&GetTouch>("GetTouch")
        .Describe("The finger at an index from 0, in the order they went down, or nil.", "index")
        .Static<&Input::IsKeyHeld>("IsKeyHeld")
        .Describe("Whether the key is down.", "key")
        .Static<&Input::WasKeyPressed>("WasKeyPressed")
        .Describe("Whether the key went down, or repeated, in this frame.", "key")
        .Static<&Input::PostPointerDown>("PostPointerDown")
        .Describe("Posts a press of a pointer at a position of the screen, seen from the next frame on.",
                  "pointerId, position")
        .Static<&Input::PostPointerMove>("PostPointerMove")
        .Describe("Posts a move of a pointer to a position of the screen.", "pointerId, position")
        .Static<&Input::PostPointerUp>("PostPointerUp")
        .Describe("Posts the release of a pointer at a position of the screen.", "pointerId, position")
        .Static<&Input::PostWheel>("PostWheel")
        .Describe("Posts a turn of the wheel by a number of notches.", "notches")
        .Static<&Input::PostKey>("PostKey")
        .Describe("Posts a key going down or up; a repeat is another press.", "key, down")
        .Static<&Input::PostText>("PostText")
        .Describe("Posts typed text, for the focused input field.", "text");
}

} // namespace vantor
