/*
 * Queues input events as they are posted and, once a frame, plays them into the state that the
 * getters read. BeginFrame first drops what belonged to the last frame (wheel, keystrokes, deltas,
 * pointers that ended), then applies events in order until one has to wait. That one and those
 * behind it stay queued, so their order holds across frames. It all lives in one State without a
 * lock, and the spans handed out last only until the next BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include "base/Permanent.h"

#include <vector>

namespace vantor::engine {
namespace {

constexpr float kWheelPerNotch = 0.1f;

// The kind decides which fields count: a wheel event carries its notches in position.y, and a text
// event has a stroke without a key.
struct Posted {
    enum Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Text, Cancel };

    Kind kind;
    int id = 0;
    Vec2 position;
    Keystroke stroke;
};

struct State {
    std::vector<Posted> posted;
    std::vector<Pointer> pointers;
    std::vector<Key> held;
    std::vector<Keystroke> strokes;
    Vec2 mouse;
    float wheel = 0;

    Pointer* Find(int id);
    /// False if the event has to wait for the next frame.
    bool Apply(const Posted& event);
    bool ApplyToPointer(const Posted& event);
};

State& GetState() {
    static auto& state = MakePermanent<State>();
    return state;
}

Pointer* State::Find(int id) {
    const auto found = std::find_if(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == id; });
    return found == pointers.end() ? nullptr : &*found;
}

bool State::Apply(const Posted& event) {
    switch (event.kind) {
    case Posted::Down:
    case Posted::Move:
    case Posted::Up: return ApplyToPointer(event);
    case Posted::Wheel: wheel += event.position.y * kWheelPerNotch; break;
    case Posted::KeyDown:
        if (std::find(held.begin(), held.end(), event.stroke.key) == held.end())
            held.push_back(event.stroke.key);
        // A repeat adds a stroke though the key is held already. A key that goes down and up in
        // one frame leaves its stroke here, though it is no longer held.
        strokes.push_back(event.stroke);
        break;
    case Posted::KeyUp: std::erase(held, event.stroke.key); break;
    case Posted::Text: strokes.push_back(event.stroke); break;
    case Posted::Cancel:
        held.clear();
        for (Pointer& pointer : pointers)
            if (!pointer.IsOver())
                pointer.phase = PointerPhase::Canceled;
        break;
    }
    return true;
}

// Say Down, Move and Up of one finger are queued together. Down makes it Began in the first frame,
// and Move waits. In the second, Move and Up both apply: it is Ended, with the whole way in delta.
// Another Down of that id waits for the third, when BeginFrame has removed the old pointer.
bool State::ApplyToPointer(const Posted& event) {
    const bool isMouse = event.id == Pointer::kMouseId;
    Pointer* pointer = Find(event.id);
    if (!pointer) {
        // Fingers go in ahead of the mouse, since GetTouches looks for it only at the back. A Move
        // or Up without a pointer adds none.
        if (event.kind == Posted::Down)
            pointers.insert(pointers.begin() + Input::GetTouches().size(),
                            {event.id, PointerPhase::Began, event.position, {}});
    } else if (pointer->phase == PointerPhase::Began || pointer->IsOver()) {
        return false;
    } else {
        pointer->delta += event.position - std::exchange(pointer->position, event.position);
        if (event.kind == Posted::Up)
            pointer->phase = PointerPhase::Ended;
        else if (pointer->delta != Vec2())
            pointer->phase = PointerPhase::Moved;
    }
    // An event that has to wait returns before this, so the position does not run ahead of it.
    if (isMouse)
        mouse = event.position;
    return true;
}

} // namespace

std::span<const Pointer> Input::GetPointers() {
    return GetState().pointers;
}

std::span<const Pointer> Input::GetTouches() {
    const std::span<const Pointer> all = GetPointers();
    return !all.empty() && all.back().id == Pointer::kMouseId ? all.first(all.size() - 1) : all;
}

const Pointer* Input::FindPointer(int id) {
    return GetState().Find(id);
}

Vec2 Input::GetMousePosition() {
    return GetState().mouse;
}

float Input::GetWheel() {
    return GetState().wheel;
}

bool Input::IsKeyHeld(Key key) {
    const std::vector<Key>& held = GetState().held;
    return std::find(held.begin(), held.end(), key) != held.end();
}

bool Input::WasKeyPressed(Key key) {
    const std::span<const Keystroke> strokes = GetKeystrokes();
    // Text strokes carry Key::None, so without the first test None would count as pressed whenever
    // text came in.
    return key != Key::None && std::any_of(strokes.begin(), strokes.end(), [&](auto& s) { return s.key == key; });
}

std::span<const Keystroke> Input::GetKeystrokes() {
    return GetState().strokes;
}

void Input::PostPointerDown(int id, Vec2 position) {
    GetState().posted.push_back({Posted::Down, id, position});
}

void Input::PostPointerMove(int id, Vec2 position) {
    GetState().posted.push_back({Posted::Move, id, position});
}

void Input::PostPointerUp(int id, Vec2 position) {
    GetState().posted.push_back({Posted::Up, id, position});
}

void Input::PostWheel(float notches) {
    GetState().posted.push_back({Posted::Wheel, 0, {0, notches}});
}

void Input::PostKey(Key key, bool down) {
    if (key != Key::None)
        GetState().posted.push_back({down ? Posted::KeyDown : Posted::KeyUp, 0, {}, {key}});
}

void Input::PostText(std::string text) {
    GetState().posted.push_back({Posted::Text, 0, {}, {Key::None, std::move(text)}});
}

void Input::PostCancel() {
    GetState().posted.push_back({Posted::Cancel});
}

void Input::BeginFrame() {
    State& state = GetState();
    state.wheel = 0;
    state.strokes.clear();
    std::erase_if(state.pointers, [](const Pointer& pointer) { return pointer.IsOver(); });
    for (Pointer& pointer : state.pointers) {
        pointer.phase = PointerPhase::Stationary;
        pointer.delta = {};
    }

    auto next = state.posted.begin();
    while (next != state.posted.end() && state.Apply(*next))
        ++next;
    state.posted.erase(state.posted.begin(), next);
}

void Input::Reset() {
    GetState() = {};
}

} // namespace vantor::engine
