#pragma once

#include "engine/world/Object.h"

#include <string_view>

namespace vantor::engine {

/// Content names an asset that the engine makes in code as "builtin:cube".
inline constexpr std::string_view kBuiltinBundleName = "builtin";

/// The engine's own asset of that name and class, or null.
Object* FindBuiltinAsset(std::string_view name, const ClassInfo& type);

} // namespace vantor::engine
