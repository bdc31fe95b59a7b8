/*
 * Turns SDL's mouse, touch, key and text events into posts to Input, with positions in pixels
 * whose y counts from the bottom. PostInputEvent picks the case; the mouse posts under
 * Pointer::kMouseId, while touches pass through PostFinger, which numbers them by their place in
 * gFingers. That table lasts between events: a press takes a place, a release frees it and a lost
 * focus empties it.
 */
#include "engine/render/device/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/world/Screen.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace vantor::engine {
namespace {

/// The platform's ids of the fingers that are down; a finger's place here is its number.
std::array<std::optional<SDL_FingerID>, 10> gFingers;

Key ToKey(SDL_Keycode code) {
    // Relies on Key having F1 to F12 in a row, as SDL does: SDLK_F1 + 2 becomes Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_AC_BACK: return Key::Escape;
    // Codes from 1 to SDLK_DELETE (127) keep their number, so Key must use the ASCII values:
    // SDLK_a stays 97. SDL's codes for other special keys lie far above and give None.
    default: return code > 0 && code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

/// The middle of a window pixel, whose rows count from the top.
Vec2 ToScreen(int x, int y) {
    // With a height of 600, row 0 gives 599.5 and row 599 gives 0.5.
    return {x + 0.5f, Screen::GetHeight() - y - 0.5f};
}

void PostFinger(const SDL_TouchFingerEvent& event) {
    auto place = std::find(gFingers.begin(), gFingers.end(), event.fingerId);
    // Only a press may take an empty place, the lowest one. An eleventh finger, or a move or
    // release of a finger without a place, is dropped below.
    if (place == gFingers.end() && event.type == SDL_FINGERDOWN)
        place = std::find(gFingers.begin(), gFingers.end(), std::nullopt);
    if (place == gFingers.end())
        return;
    const auto number = static_cast<int>(place - gFingers.begin());
    // SDL gives touches as shares of the window from its top left: (0.25, 0.25) on 800 by 600
    // becomes (200, 450).
    const Vec2 position(event.x * Screen::GetWidth(), (1 - event.y) * Screen::GetHeight());
    if (event.type == SDL_FINGERDOWN) {
        *place = event.fingerId;
        Input::PostPointerDown(number, position);
    } else if (event.type == SDL_FINGERUP) {
        place->reset();
        Input::PostPointerUp(number, position);
    } else {
        Input::PostPointerMove(number, position);
    }
}

} // namespace

void PostInputEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return Input::PostPointerMove(Pointer::kMouseId, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PostPointerDown(Pointer::kMouseId, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PostPointerUp(Pointer::kMouseId, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PostFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = ToKey(event.key.keysym.sym); key != Key::None)
            Input::PostKey(key, event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT: return Input::PostText(event.text.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Fingers still down lose their numbers here, so their later moves and releases are
            // ignored until they press again.
            gFingers = {};
            Input::PostCancel();
        }
    }
}

} // namespace vantor::engine
