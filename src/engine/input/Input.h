#pragma once

#include "base/Math.h"
#include "engine/input/Key.h"

#include <span>
#include <string>

namespace vantor::engine {

enum class PointerPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    /// Taken away by the system: it ends without meaning anything.
    Canceled,
};

/// A finger on the screen, or the mouse while its left button is down. Places are screen pixels.
struct Pointer {
    static constexpr int kMouseId = -1;

    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 delta;

    bool IsOver() const { return phase == PointerPhase::Ended || phase == PointerPhase::Canceled; }
};

/// One step of typing: a key that went down or repeated, or else a piece of UTF-8 text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// What the player does in this frame. Main thread only.
///
/// The window, a test or a scripted tour posts events at any time, and they show from the next frame on. No press is
/// lost to a long frame: a pointer goes down or up at most once a frame, and what follows waits its turn.
class Input {
public:
    /// Pointers in the order they went down, the mouse last. One that ends is listed for that last frame.
    static std::span<const Pointer> GetPointers();
    /// The same without the mouse.
    static std::span<const Pointer> GetTouches();
    /// Null unless it is among them.
    static const Pointer* FindPointer(int id);

    /// Where the mouse is, pressed or not.
    static Vec2 GetMousePosition();
    /// How far the wheel turned in this frame: 0.1 for each notch away from the player.
    static float GetWheel();

    static bool IsKeyHeld(Key key);
    /// Whether the key went down, or repeated, in this frame.
    static bool WasKeyPressed(Key key);
    static std::span<const Keystroke> GetKeystrokes();

    // `id` is Pointer::kMouseId or a finger's number from 0. The origin is at the bottom left of the screen.
    static void PostPointerDown(int id, Vec2 position);
    static void PostPointerMove(int id, Vec2 position);
    static void PostPointerUp(int id, Vec2 position);
    static void PostWheel(float notches);
    /// A repeat is posted as another press.
    static void PostKey(Key key, bool down);
    static void PostText(std::string text);
    /// Cancels every pointer and releases every key, as when the window loses the focus.
    static void PostCancel();

    /// Takes in what was posted.
    static void BeginFrame();
    /// Forgets all pointers, keys and posted events, as the engine stops.
    static void Reset();
};

} // namespace vantor::engine
