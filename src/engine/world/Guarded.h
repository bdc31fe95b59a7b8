#pragma once

#include "base/Log.h"
#include "engine/world/Object.h"

#include <exception>

namespace vantor::engine {

/// Runs an object's code from one of the engine's loops: a failure is logged and the loop goes on.
template <class Function>
void Guarded(const Object& object, Function&& function) {
    try {
        function();
    } catch (const std::exception& failure) {
        Log::Error("{} '{}': {}", object.GetClass().name, object.GetName(), failure.what());
    }
}

} // namespace vantor::engine
