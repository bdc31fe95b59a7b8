#pragma once

#include "engine/world/SceneObject.h"

namespace vantor::engine {

/// The first T on the transform's object that is running, or null.
template <class T>
T* FindRunning(const Transform& transform) {
    for (Component* component : transform.GetSceneObject().GetComponents())
        if (T* found = component->IsRunning() ? Cast<T>(component) : nullptr)
            return found;
    return nullptr;
}

} // namespace vantor::engine
