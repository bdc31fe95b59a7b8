#pragma once

#include "engine/world/Object.h"

#include <string_view>

namespace vantor::engine {

/// Content names an asset that the engine makes in code as "builtin:cube".
inline constexpr std::string_view kBuiltInPrefix = "builtin:";

/// The engine's own asset of that name and class, or null.
Object* FindBuiltInAsset(std::string_view name, const ClassInfo& type);

/// The same for a reference in content; null if it is not to a built-in asset.
inline Object* ResolveBuiltInReference(std::string_view reference, const ClassInfo& type) {
    return reference.starts_with(kBuiltInPrefix) ? FindBuiltInAsset(reference.substr(kBuiltInPrefix.size()), type)
                                                 : nullptr;
}

} // namespace vantor::engine
