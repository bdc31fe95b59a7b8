#pragma once

union SDL_Event;

namespace vantor::engine {

/// Posts a mouse, touch, key or text event to the engine's input, and cancels what is held when the focus is lost.
/// Other events are ignored.
void PostInputEvent(const SDL_Event& event);

} // namespace vantor::engine
