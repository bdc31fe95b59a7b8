#pragma once

#include "engine/world/Object.h"

#include <vector>

namespace vantor::engine {

/// Those of the given assets and templates that no chain of listed fields leads to from any other object, or from
/// the settings of the drawing.
std::vector<Ref<Object>> FindUnreferenced(const std::vector<Ref<Object>>& candidates);

} // namespace vantor::engine
