#pragma once

#include "engine/world/Object.h"

namespace vantor::engine {

class Transform;

namespace detail {
Object& Copy(Object& source, Transform* parent);
}

/// Copies an asset, or a scene object with its descendants; for a component, its whole object, returning the
/// component's counterpart. Listed fields are copied, and references within the tree come to name the copies.
///
/// A copied tree enters the scene below `parent` with the source's local placement. Throws Error for a class
/// that cannot be made without arguments.
template <std::derived_from<Object> T>
T& Instantiate(T& source, Transform* parent = nullptr) {
    return static_cast<T&>(detail::Copy(source, parent));
}

} // namespace vantor::engine
