#pragma once

#include "binding/Exports.h"
#include "engine/world/Event.h"

namespace vantor {
namespace detail {

// A script's listener is known by its function.

template <class Event>
int AddScriptListener(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Read<Event>(lua, 1).AddListener(binding::Read<typename Event::Listener>(lua, 2), lua_topointer(lua, 2));
    return stack.Returns(0);
}

template <class Event>
int RemoveScriptListener(lua_State* lua) {
    binding::StackGuard stack(lua);
    Event& event = binding::Read<Event>(lua, 1);
    if (lua_isfunction(lua, 2))
        event.RemoveListener(lua_topointer(lua, 2));
    return stack.Returns(0);
}

} // namespace detail

/// Exports an engine::Event, or a class derived from one, that is shared with scripts through a shared_ptr. Returns
/// the class, for what else it has.
template <class Event>
binding::ClassBuilder<Event> ExportEvent(binding::Exports& lua, std::string name) {
    return lua.Class<Event>(std::move(name))
        .template Constructor<&binding::New<Event>>()
        .Describe("Makes an event with no listeners.")
        .template Method<&detail::AddScriptListener<Event>>("AddListener")
        .Describe("Adds a function to call when the event fires; a function is known by itself.", "listener")
        .template Method<&detail::RemoveScriptListener<Event>>("RemoveListener")
        .Describe("Removes a function that was added.", "listener")
        .template Method<&Event::RemoveAllListeners>("RemoveAllListeners")
        .Describe("Removes every listener.");
}

} // namespace vantor
